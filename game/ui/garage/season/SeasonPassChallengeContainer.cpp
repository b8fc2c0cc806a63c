/*
 * Shows one season-pass challenge and pays its XP on a tap. Init has to come before FirstInit,
 * which reads the challenge once to fill the texts, bar and completed panel. OnClick then
 * completes it, adds the XP to the stored season-pass level data and asks for a save.
 */
#include "game/ui/garage/season/SeasonPassChallengeContainer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/challenges/Challenge.h"
#include "game/economy/challenges/ChallengeMetaData.h"
#include "game/services/AnalyticsManager.h"

#include <string>

namespace Zentavo::UI {

// Only stores the values. The two numbers identify the challenge in the analytics call made on a
// claim.
void SeasonPassChallengeContainer::Init(Common::Challenge* challengeToShow, int groupId, int index) {
    challenge = challengeToShow;
    id = groupId;
    _index = index;
}

void SeasonPassChallengeContainer::FirstInit() {
    Button_Base::FirstInit();
    if (challenge == nullptr) {
        return;
    }
    if (engine::Text* name = nameText.get(); name != nullptr && challenge->ChallengeMetaData() != nullptr) {
        name->SetText(challenge->ChallengeMetaData()->GetLocalizedDescription());
    }
    const float target = challenge->TargetValue();
    if (engine::Slider* bar = slider.get()) {
        // The bar takes a fraction: 3 of 4 gives 0.75. A target of zero or less gives an empty bar
        // and avoids a division by zero.
        bar->SetValue(target > 0.0f ? challenge->CurrentValue() / target : 0.0f);
    }
    if (engine::Text* progress = progressText.get()) {
        // The casts cut off decimals, so 2.7 of 5 reads "2/5" while the bar uses the exact values.
        progress->SetText(std::to_string(static_cast<int>(challenge->CurrentValue())) + "/" +
                          std::to_string(static_cast<int>(target)));
    }
    if (engine::GameObject* done = completedPanel.get()) {
        done->SetActive(challenge->ChallengeState() == Common::ChallengeState::Completed);
    }
}

void SeasonPassChallengeContainer::OnClick() {
    Button_Base::OnClick();
    // Just a challenge that is ready to complete pays out; a tap in another state ends here, after
    // the base class has handled it.
    if (challenge == nullptr || challenge->ChallengeState() != Common::ChallengeState::ReadyToComplete) {
        return;
    }
    challenge->Complete();
    if (engine::GameObject* done = completedPanel.get()) {
        // FirstInit set the panel from the earlier state, so it is switched on here by hand.
        done->SetActive(true);
    }
    auto& store = StoreSystem::StoreVariables_SO::Instance();
    store.SeasonPassLevelData().AddXP(ClaimXp);
    store.SaveAtEndOfTheFrame();
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogSeasonPassChallengeClaim(id, _index);
    }
}

// The challenge pointer is not remapped, so a clone goes on showing the same challenge until Init
// gives it another.
void SeasonPassChallengeContainer::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(completedPanel);
    map.Remap(nameText);
    map.Remap(progressText);
    map.Remap(slider);
}

} // namespace Zentavo::UI
