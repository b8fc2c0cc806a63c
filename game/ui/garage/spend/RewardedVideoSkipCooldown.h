#pragma once

#include "game/ui/garage/spend/SpendRewardedButton.h"

#include <string>

namespace engine {
class LocalizedText;
}

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::UI {

class SkipCooldownPopup;

// The video skip: one watched video removes a share of the rest, or all of it when little is left.
class RewardedVideoSkipCooldown final : public SpendRewardedButton {
public:
    Common::FloatVariable* skipPercentage = nullptr;
    engine::WeakRef<SkipCooldownPopup> skipPopup;
    engine::WeakRef<engine::LocalizedText> rewardedInfoText;
    float skipAllTimeThreshold = 300.0f;

    void OnEnableInit() override;

    float RewardedVideoSecondsToSkip() const { return rewardedVideoSecondsToSkip; }

    static float SkipTimeOf(float remainingSeconds, float share, float skipAllThreshold);
    // "m:ss" of the whole seconds.
    static std::string MinutesAndSeconds(float seconds);

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnSkip();

    float rewardedVideoSecondsToSkip = 0.0f;
};

} // namespace Zentavo::UI
