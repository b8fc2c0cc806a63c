#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zentavo::UI {

// The six texts of a three-unit countdown, left to right: the biggest unit's number and label first.
struct TimerUIElements {
    engine::WeakRef<engine::Text> firstTimeText;
    engine::WeakRef<engine::Text> firstTimeUnitText;
    engine::WeakRef<engine::Text> secondTimeText;
    engine::WeakRef<engine::Text> secondTimeUnitText;
    engine::WeakRef<engine::Text> thirdTimeText;
    engine::WeakRef<engine::Text> thirdTimeUnitText;

    void SetFirstTime(const std::string& value) { Set(firstTimeText, value); }
    void SetSecondTime(const std::string& value) { Set(secondTimeText, value); }
    void SetThirdTime(const std::string& value) { Set(thirdTimeText, value); }

private:
    static void Set(const engine::WeakRef<engine::Text>& text, const std::string& value) {
        if (engine::Text* live = text.get()) {
            live->SetText(value);
        }
    }
};

} // namespace Zentavo::UI
