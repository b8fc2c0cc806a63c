#include "game/economy/season/SeasonPassLevelData.h"

#include "game/economy/PlayerLevelConstants_SO.h"
#include "game/economy/season/SeasonPassData.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/text/ArrayHelper.h"

#include <cmath>

namespace Zentavo::StoreSystem {

SeasonPassLevelData::SeasonPassLevelData() = default;
SeasonPassLevelData::~SeasonPassLevelData() = default;
SeasonPassLevelData::SeasonPassLevelData(SeasonPassLevelData&&) noexcept = default;
SeasonPassLevelData& SeasonPassLevelData::operator=(SeasonPassLevelData&&) noexcept = default;

void SeasonPassLevelData::SetIsPremium(bool value) {
    isPremium = value;
    if (value) {
        EventManager::SeasonPassBuy();
    }
}

void SeasonPassLevelData::SetSeasonPassChallenges(std::unique_ptr<SeasonPassAllChallenges> challenges) {
    seasonPassAllChallenges = std::move(challenges);
}

bool SeasonPassLevelData::HasNextLevel() const {
    return currentLevel.Value >= 0 && static_cast<std::size_t>(currentLevel.Value) < normalClaimed.size();
}

float SeasonPassLevelData::XpForNextLevel() const {
    const Common::PlayerLevelConstants_SO* curve =
        Common::GlobalConstantsHolder_SO::Instance().PlayerLevelConstants();
    return curve == nullptr ? 0.0f : curve->GetRequiredXPAtLevel(currentLevel.Value);
}

void SeasonPassLevelData::SetToDefaultValues() {
    currentLevel.SetValue(0);
    currentXP.SetValue(0.0f);
    lastSeasonPassID.clear();
    isPremium = false;
}

void SeasonPassLevelData::AddXP(float xp) {
    // The climb is the recursive rule unrolled: every level gained is one step deeper, and the
    // events come out as the unwinding raises them (XP added, then level-up and XP added per level).
    float total = currentXP.Value + xp;
    float need = XpForNextLevel();
    int levelsGained = 0;
    while (need > 0.0f && need <= total) {
        const float remainder = total - need;
        // A gain so large that subtracting the requirement no longer changes it would climb forever.
        if (!(remainder < total)) {
            break;
        }
        currentLevel.Value += 1;
        currentXP.Value = 0.0f;
        total = remainder;
        ++levelsGained;
        need = XpForNextLevel();
    }
    currentXP.ApplyChange(levelsGained == 0 ? xp : total);
    EventManager::SeasonPassXpAdd();
    for (int i = 0; i < levelsGained; ++i) {
        EventManager::SeasonPassLevelUp();
        EventManager::SeasonPassXpAdd();
    }
}

bool SeasonPassLevelData::SetSeasonPass(const SeasonPassData& season) {
    const int count = static_cast<int>(season.StandartRewards().size());
    bool isNewSeason = false;
    if (lastSeasonPassID != season.ID()) {
        SetToDefaultValues();
        lastSeasonPassID = season.ID();
        normalClaimed.assign(static_cast<std::size_t>(count), false);
        extraClaimed.assign(static_cast<std::size_t>(count), false);
        isNewSeason = true;
    }
    if (static_cast<std::size_t>(count) != normalClaimed.size()) {
        normalClaimed = Helper::ArrayHelper::ResizeArray(normalClaimed, count);
        extraClaimed = Helper::ArrayHelper::ResizeArray(extraClaimed, count);
    }
    return isNewSeason;
}

void SeasonPassLevelData::SetSavedRecordSource(std::function<SeasonPassLevelData*()> source) {
    savedRecordSource = std::move(source);
}

SeasonPassLevelData* SeasonPassLevelData::SavedRecord() {
    return savedRecordSource ? savedRecordSource() : nullptr;
}

void SeasonPassLevelData::Describe(engine::reflect::Describer<SeasonPassLevelData>& d) {
    using D = SeasonPassLevelData;
    // Reading replaces the challenge set (the flags' reader replaces them anyway): filled into what a
    // reset record still holds, a second load (a cloud copy taken over, say) would double the groups.
    d.Field("SeasonPassAllChallenges", "chal", &D::seasonPassAllChallenges).ReplaceOnRead();
    d.Field("currentLevel", "cl", &D::currentLevel);
    d.Field("currentXP", "xp", &D::currentXP);
    d.Field("isPremium", "p", &D::isPremium);
    d.Field("lastSeasonPassID", "id", &D::lastSeasonPassID);
    d.Field("normalClaimed", "nc", &D::normalClaimed);
    d.Field("extraClaimed", "pc", &D::extraClaimed);
}

} // namespace Zentavo::StoreSystem
