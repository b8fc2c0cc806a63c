#pragma once

#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/ui/garage/spend/SkipCooldwonPopUpData.h"

namespace Zentavo::UI {

class CurrencySkipCooldown;
class RewardedVideoSkipCooldown;
class UnbiasedTimerNewUI;

// Offers to cut a running cool-down short: all of it for gold, or a part for one rewarded video.
// Both prices are fixed when the popup opens. A skip moves the timer's end; the timer registry's
// next tick finishes it and its owner saves.
class SkipCooldownPopup final : public PopUpBaseWithData<SkipCooldwonPopUpData>,
                                public Interface::IUpdateInit {
public:
    engine::WeakRef<UnbiasedTimerNewUI> timerUI;
    engine::WeakRef<CurrencySkipCooldown> currencyButton;
    engine::WeakRef<RewardedVideoSkipCooldown> rewardedButton;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    // The timer being skipped, or nullptr.
    Common::UnbiasedTimerObject* Timer() const;
    // Seconds left on the timer (0 without one).
    float RemainingSeconds() const;

    void SkipEntireCooldown();
    void SkipCooldownRewardedVideo(float secondsToSkip);
    // Closes this popup (the skip buttons' way out).
    void Close() { HideSelf(); }

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
