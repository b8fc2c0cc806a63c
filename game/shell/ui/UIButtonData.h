#pragma once

#include "engine/ui/UIMessages.h"

#include <string>

namespace Zentavo::UI {

// A game event of the screen framework that also names the button it stands for, so the
// navigation graph can treat it as that button's press (a view that lives in another scene).
struct UIButtonData : engine::GameEventMessage {
    std::string buttonName;
    std::string buttonCategory;

    UIButtonData(std::string eventName, std::string buttonNameValue, std::string buttonCategoryValue)
        : engine::GameEventMessage(std::move(eventName)), buttonName(std::move(buttonNameValue)),
          buttonCategory(std::move(buttonCategoryValue)) {}
};

} // namespace Zentavo::UI
