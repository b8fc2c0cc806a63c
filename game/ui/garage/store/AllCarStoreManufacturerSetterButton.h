#pragma once

#include "game/catalogue/CatalogueEnums.h"
#include "game/shell/ui/Button_Base.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Zentavo::UI {

// A maker's button of the store's car page: it shows the maker's small icon and name, and the
// all-cars store then lists that maker's cars, from the first of them.
class AllCarStoreManufacturerSetterButton final : public Button_Base {
public:
    engine::WeakRef<engine::Image> buttonText;
    engine::WeakRef<engine::Text> nameText;

    AllCarStoreManufacturerSetterButton() = default;
    AllCarStoreManufacturerSetterButton(const AllCarStoreManufacturerSetterButton&) = default;

    void Init(CarSystem::CarManufacturer manufacturer);
    void OnClick() override;

    CarSystem::CarManufacturer Manufacturer() const { return carManufacturer; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    CarSystem::CarManufacturer carManufacturer = CarSystem::CarManufacturer::GENERIC;
};

} // namespace Zentavo::UI
