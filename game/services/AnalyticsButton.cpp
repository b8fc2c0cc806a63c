/*
 * Ties the click event of a button on the same object to the analytics manager between Awake and
 * OnDestroy. The subscribed flag pairs the two, so a repeated Awake adds no second subscription.
 */
#include "game/services/AnalyticsButton.h"

#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "game/services/AnalyticsManager.h"

namespace Zentavo::Analytics {

void AnalyticsButton::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>(); button != nullptr && !subscribed) {
        button->onClick.Subscribe(this, &AnalyticsButton::OnClick);
        subscribed = true;
    }
}

void AnalyticsButton::OnDestroy() {
    if (engine::Button* button = GetComponent<engine::Button>(); button != nullptr && subscribed) {
        button->onClick.Unsubscribe(this, &AnalyticsButton::OnClick);
        subscribed = false;
    }
}

void AnalyticsButton::OnClick() {
    if (!buttonName) {
        engine::Debug::LogWarning("AnalyticsButton, button name is empty!");
        return;
    }
    // With no manager published the click goes unreported, without a warning.
    if (AnalyticsManager* manager = AnalyticsManager::Instance()) {
        manager->LogButtonClick(analyticsScreenType, *buttonName);
    }
}

} // namespace Zentavo::Analytics
