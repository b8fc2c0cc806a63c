/*
 * Works out how much of a cool-down one watched video removes, shows that time on the button and
 * applies it once the video has paid out. The amount is fixed at enable and reused by OnSkip, so
 * the player gets the time that was promised even though the timer has run on meanwhile.
 */
#include "game/ui/garage/spend/RewardedVideoSkipCooldown.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/LocalizedText.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/ui/garage/spend/SkipCooldownPopup.h"

#include <cstdio>

namespace Zentavo::UI {

// The threshold itself is not included: with 300 and a share of 0.25, 299 seconds are skipped
// whole, but 300 seconds lose only 75.
float RewardedVideoSkipCooldown::SkipTimeOf(float remainingSeconds, float share, float skipAllThreshold) {
    return remainingSeconds < skipAllThreshold ? remainingSeconds : remainingSeconds * share;
}

// Minutes do not roll over into hours: 125.9 gives "2:05" and 3725 gives "62:05". Zero or negative
// input gives "0:00".
std::string RewardedVideoSkipCooldown::MinutesAndSeconds(float seconds) {
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%d:%02d", whole / 60, whole % 60);
    return text;
}

void RewardedVideoSkipCooldown::OnEnableInit() {
    SpendRewardedButton::OnEnableInit();
    Init([this] { OnSkip(); });
    const SkipCooldownPopup* popup = skipPopup.get();
    const float remaining = popup != nullptr ? popup->RemainingSeconds() : 0.0f;
    // Without a share, a cool-down at or above the threshold gets a skip of 0 seconds.
    const float share = skipPercentage != nullptr ? skipPercentage->Value : 0.0f;
    rewardedVideoSecondsToSkip = SkipTimeOf(remaining, share, skipAllTimeThreshold);
    if (engine::LocalizedText* label = rewardedInfoText.get()) {
        label->SetParameter("X", MinutesAndSeconds(rewardedVideoSecondsToSkip));
        label->SetParameter("Y", Common::LocalizationHelper::GetTranslation("MINUTE_SHORT"));
    }
}

void RewardedVideoSkipCooldown::OnSkip() {
    if (SkipCooldownPopup* popup = skipPopup.get()) {
        popup->SkipCooldownRewardedVideo(rewardedVideoSecondsToSkip);
        popup->Close();
    }
}

void RewardedVideoSkipCooldown::RemapReferences(const engine::CloneMap& map) {
    SpendRewardedButton::RemapReferences(map);
    map.Remap(skipPopup);
    map.Remap(rewardedInfoText);
}

} // namespace Zentavo::UI
