#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <functional>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Zentavo::CarSystem {
class CustomizationItem;
}

namespace Zentavo::Common {
struct CustomizationItemInfo;
}

namespace Zentavo::UI {

class PriceUI;

// One line of the customization cart: the kind's icon and name, the item's price and a delete
// button that puts the car's chosen item of that kind back.
class CustomizationCartItemController final : public engine::MonoBehaviour {
public:
    using RemoveCallback = std::function<void(CustomizationCartItemController&)>;

    engine::WeakRef<PriceUI> priceUI;
    engine::WeakRef<engine::Image> groupIconImage;
    engine::WeakRef<engine::Text> groupNameText;
    engine::WeakRef<engine::Button> deleteButton;

    CustomizationCartItemController() = default;
    CustomizationCartItemController(const CustomizationCartItemController& other);

    void Init(CarSystem::CustomizationItem& item, RemoveCallback removeCallback);
    void OnDeleteButtonClicked();

    CarSystem::CustomizationItem* CustomizationItem() const { return customizationItem; }
    // The cart's text and icon of the item's kind; nullptr when the content has none.
    const Common::CustomizationItemInfo* CustomItemInfo() const;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    CarSystem::CustomizationItem* customizationItem = nullptr;
    RemoveCallback RemoveCartItem;
};

} // namespace Zentavo::UI
