#pragma once

#include "game/shell/ui/Button_Base.h"

#include <functional>
#include <string>

namespace engine {
class Image;
}

namespace Zentavo::UI {

// One tile of the all-cars store's strip: the car's picture; a tap shows that car.
class AllCarStoreCarButton final : public Button_Base {
public:
    engine::WeakRef<engine::Image> carImage;

    void Init(std::function<void(int)> onTap, int index, const std::string& thumbnail);
    void OnEnableInit() override;
    void OnClick() override;

    int CarIndex() const { return carIndex; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::function<void(int)> action;
    int carIndex = 0;
    std::string thumbnailName;
};

} // namespace Zentavo::UI
