/*
 * Turns the horizontal scroll position of the owned-cars list into the class named on the bar.
 * FirstInit walks the content's children once and stores running right edges in data, which
 * OnScrolled searches while the element is enabled. Both end in Show, which updates the label and
 * background.
 */
#include "game/ui/garage/LeftBarControllerOwnedCars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/ui/garage/CarClassContainerOwnedCars.h"

#include <string>

namespace Zentavo::UI {

void LeftBarControllerOwnedCars::FirstInit() {
    // The class containers are laid out by now: each one's right edge, from the content's left.
    engine::Transform* content = scrollViewContent.get();
    if (content == nullptr) {
        return;
    }
    // Widths add up in child order, so the areas ascend: containers 300 and 200 wide give 300 and
    // 500.
    float sum = 0.0f;
    for (int index = 0; index < content->childCount(); ++index) {
        engine::Transform* child = content->GetChild(index);
        const auto* container = child->GetComponent<CarClassContainerOwnedCars>();
        const auto* rect = child->GetComponent<engine::RectTransform>();
        // Inactive containers must not add width, or the edges after them would lie too far right.
        if (container == nullptr || rect == nullptr || !child->gameObject()->activeSelf()) {
            continue;
        }
        sum += rect->rect().width;
        data.push_back({sum, container->CarClass()});
    }
    if (!data.empty()) {
        Show(data.front().carClass);
    }
}

void LeftBarControllerOwnedCars::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->onValueChanged.Subscribe(this, &LeftBarControllerOwnedCars::OnScrolled);
    }
}

void LeftBarControllerOwnedCars::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->onValueChanged.Unsubscribe(this, &LeftBarControllerOwnedCars::OnScrolled);
    }
}

void LeftBarControllerOwnedCars::OnScrolled(engine::Vector2) {
    engine::Transform* content = scrollViewContent.get();
    if (content == nullptr) {
        return;
    }
    const float x = content->localPosition().x;
    for (const CarClassArea& entry : data) {
        // The first edge beyond the scrolled distance wins. With edges 300 and 500, x = -350 gives
        // 350 and picks the second class. Past the last edge nothing matches and the shown class
        // stays.
        if (entry.area > -x) {
            if (entry.carClass != carClass) {
                Show(entry.carClass);
            }
            return;
        }
    }
}

void LeftBarControllerOwnedCars::Show(Common::CarClass value) {
    carClass = value;
    if (engine::Text* text = carClassText.get()) {
        text->SetText(std::string(Common::EnumName(value)));
    }
    if (engine::Image* background = carClassBG.get()) {
        const auto& colours = Common::UIElementsConstantsHolder_SO::Instance().CarClassColorsDict();
        // A class without an entry keeps the previous background colour.
        if (const auto found = colours.find(value); found != colours.end()) {
            background->color = found->second;
        }
    }
}

} // namespace Zentavo::UI
