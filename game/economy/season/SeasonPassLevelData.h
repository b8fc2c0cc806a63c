#pragma once

#include "engine/reflect/Reflect.h"
#include "game/economy/challenges/SeasonPassAllChallenges.h"
#include "game/economy/season/ClaimFlagsCodec.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The player's season record: the season-pass level and XP, the elite-track switch, the claim flag
// of every level on both tracks and the season's challenges. It is saved as "spld" of the store
// variables and belongs to one season at a time.
//
// Rules of use:
//   - SetSeasonPass binds the record to the current season each run: another season's id resets it
//     (true is returned and the caller draws a new challenge set); the same id keeps everything and
//     only fits the claim flags to the season's number of levels;
//   - XP comes in through AddXP whether or not a season is current; one gain may climb several
//     levels, with no cap at the number of levels, so HasNextLevel is what screens ask;
//   - level n means the rewards of levels 1..n (flag indices 0..n-1) are unlocked; claiming sets the
//     flags, and nothing clears them within a season;
//   - the store hub hears OnSeasonPassXpAdd at the end of every gain, OnSeasonPassLevelUp once per
//     level and OnSeasonPassBuy when the elite track is switched on.
// Main thread only.

namespace Zentavo::StoreSystem {

class SeasonPassData;

// The saved season record; see the banner above.
class SeasonPassLevelData {
public:
    SeasonPassLevelData();
    ~SeasonPassLevelData();
    SeasonPassLevelData(SeasonPassLevelData&&) noexcept;
    SeasonPassLevelData& operator=(SeasonPassLevelData&&) noexcept;

    bool IsPremium() const { return isPremium; }
    // Switching the elite track on announces it with OnSeasonPassBuy; switching it off is silent.
    void SetIsPremium(bool value);

    Common::IntVariable& CurrentLevel() { return currentLevel; }
    const Common::IntVariable& CurrentLevel() const { return currentLevel; }
    Common::FloatVariable& CurrentXP() { return currentXP; }
    const Common::FloatVariable& CurrentXP() const { return currentXP; }
    std::vector<bool>& NormalClaimed() { return normalClaimed; }
    const std::vector<bool>& NormalClaimed() const { return normalClaimed; }
    std::vector<bool>& ExtraClaimed() { return extraClaimed; }
    const std::vector<bool>& ExtraClaimed() const { return extraClaimed; }
    const std::string& LastSeasonPassID() const { return lastSeasonPassID; }

    // Null until the first season draws its challenges.
    SeasonPassAllChallenges* GetSeasonPassAllChallenges() const { return seasonPassAllChallenges.get(); }
    // Replaces the season's challenge set.
    void SetSeasonPassChallenges(std::unique_ptr<SeasonPassAllChallenges> challenges);

    // The current level is below the season's number of levels.
    bool HasNextLevel() const;
    // The XP the current level needs, from the player-level curve of the global constants (season
    // levels and player levels share the one curve); 0 when the constants have no curve.
    float XpForNextLevel() const;

    // A new season or a new game: level 0, XP 0, no season id, elite track off (without an event).
    void SetToDefaultValues();
    // Adds season XP and climbs every level it pays for; see the banner above. A level whose
    // requirement is not positive cannot be climbed: the XP is kept in it instead.
    void AddXP(float xp);
    // Binds the record to the season; true when the season is a new one for this record.
    bool SetSeasonPass(const SeasonPassData& season);

    // Where the saved record lives (the store variables' "spld"), installed by their owner so that
    // rewards and screens reach the one record; an empty function removes it.
    static void SetSavedRecordSource(std::function<SeasonPassLevelData*()> source);
    // The saved record, or nullptr when no source is installed.
    static SeasonPassLevelData* SavedRecord();

    static void Describe(engine::reflect::Describer<SeasonPassLevelData>& d);

private:
    std::unique_ptr<SeasonPassAllChallenges> seasonPassAllChallenges;
    Common::IntVariable currentLevel;
    Common::FloatVariable currentXP;
    bool isPremium = false;
    std::string lastSeasonPassID;
    std::vector<bool> normalClaimed;
    std::vector<bool> extraClaimed;

    static inline std::function<SeasonPassLevelData*()> savedRecordSource;
};

} // namespace Zentavo::StoreSystem
