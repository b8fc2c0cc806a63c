#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/services/AnalyticsEnums.h"

#include <optional>
#include <string>

namespace Zentavo::Analytics {

// Lets a UI button report its clicks to analytics without code: when created it joins the click
// event of the button on its own object, and each click reports the screen and the button name.
// A button without a name reports nothing and warns; an empty name is still a name.
class AnalyticsButton : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnClick();
    void SetButtonName(std::string newButtonName) { buttonName = std::move(newButtonName); }
    const std::optional<std::string>& ButtonName() const { return buttonName; }

    AnalyticsScreenType analyticsScreenType = AnalyticsScreenType::main_menu;
    std::optional<std::string> buttonName;

private:
    bool subscribed = false;
};

} // namespace Zentavo::Analytics
