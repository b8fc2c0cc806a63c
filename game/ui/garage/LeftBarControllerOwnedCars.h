#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ElementBase.h"

#include <vector>

namespace Zentavo::UI {

// The owned-cars list's left bar: names the class whose cards are in view while the list scrolls.
class LeftBarControllerOwnedCars : public ElementBase {
public:
    // Where a class container ends, measured from the content's left edge.
    struct CarClassArea {
        float area = 0.0f;
        Common::CarClass carClass = Common::CarClass::E;
    };

    LeftBarControllerOwnedCars() = default;
    LeftBarControllerOwnedCars(const LeftBarControllerOwnedCars& other) = default;

    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<engine::Transform> scrollViewContent;
    engine::WeakRef<engine::Text> carClassText;
    engine::WeakRef<engine::Image> carClassBG;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    // Names the class at the content's current scroll position.
    void OnScrolled(engine::Vector2 position);

    Common::CarClass ShownClass() const { return carClass; }
    const std::vector<CarClassArea>& Areas() const { return data; }

private:
    void Show(Common::CarClass value);

    std::vector<CarClassArea> data;
    Common::CarClass carClass = Common::CarClass::E;
};

} // namespace Zentavo::UI
