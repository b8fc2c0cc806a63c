/*
 * Hosts the two ways to shorten a cool-down, a gold button and a video button, beside a running
 * countdown. The popup's data holds the shared timer; the buttons read the remaining time through
 * RemainingSeconds and call back into the popup to move the timer's end and close it. The popup
 * drives its children's enable and disable calls itself, while per-frame updates go to the
 * countdown alone, which is why the buttons' amounts stay put as time runs down.
 */
#include "game/ui/garage/spend/SkipCooldownPopup.h"

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/core/CloneMap.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/spend/CurrencySkipCooldown.h"
#include "game/ui/garage/spend/RewardedVideoSkipCooldown.h"

namespace Zentavo::UI {

Common::UnbiasedTimerObject* SkipCooldownPopup::Timer() const {
    const SkipCooldwonPopUpData* info = Data();
    return info != nullptr ? info->unbiasedTimer.get() : nullptr;
}

float SkipCooldownPopup::RemainingSeconds() const {
    const Common::UnbiasedTimerObject* timer = Timer();
    return timer != nullptr ? timer->RemainingTimeFloat() : 0.0f;
}

void SkipCooldownPopup::OnEnableInit() {
    // The base class goes first; the buttons then ask this popup for the remaining time during
    // their own enable.
    PopUpBaseWithData::OnEnableInit();
    if (CurrencySkipCooldown* gold = currencyButton.get()) {
        gold->OnEnableInit();
    }
    if (RewardedVideoSkipCooldown* video = rewardedButton.get()) {
        video->OnEnableInit();
    }
    if (UnbiasedTimerNewUI* shown = timerUI.get()) {
        const SkipCooldwonPopUpData* info = Data();
        // Set before the widget is enabled, so it starts on this popup's timer. Null is passed
        // when there is no data, which replaces a timer left from an earlier opening.
        shown->SetUnbiasedTimerObject(info != nullptr ? info->unbiasedTimer : nullptr);
        shown->OnEnableInit();
    }
}

void SkipCooldownPopup::OnDisableInit() {
    PopUpBaseWithData::OnDisableInit();
    if (CurrencySkipCooldown* gold = currencyButton.get(); gold != nullptr && gold->Enabled()) {
        gold->OnDisableInit();
    }
    if (RewardedVideoSkipCooldown* video = rewardedButton.get(); video != nullptr && video->Enabled()) {
        video->OnDisableInit();
    }
    if (UnbiasedTimerNewUI* shown = timerUI.get(); shown != nullptr && shown->Enabled()) {
        shown->OnDisableInit();
    }
}

void SkipCooldownPopup::UpdateInit(float deltaTime) {
    if (UnbiasedTimerNewUI* shown = timerUI.get(); shown != nullptr && shown->Enabled()) {
        shown->UpdateInit(deltaTime);
    }
}

void SkipCooldownPopup::SkipEntireCooldown() {
    if (Common::UnbiasedTimerObject* timer = Timer()) {
        // The earliest possible date lies before any current time, so nothing remains of the
        // cool-down.
        timer->SetEndDateTime(engine::DateTime::MinValue());
    }
}

void SkipCooldownPopup::SkipCooldownRewardedVideo(float secondsToSkip) {
    if (Common::UnbiasedTimerObject* timer = Timer()) {
        // Moves the end, not the start: an end at 12:20 with 300 seconds to skip becomes 12:15.
        timer->SetEndDateTime(timer->EndDateTime() - engine::TimeSpan::FromSeconds(secondsToSkip));
    }
}

void SkipCooldownPopup::RemapReferences(const engine::CloneMap& map) {
    PopUpBaseWithData::RemapReferences(map);
    map.Remap(timerUI);
    map.Remap(currencyButton);
    map.Remap(rewardedButton);
}

} // namespace Zentavo::UI
