#pragma once

#include "game/catalogue/CatalogueEnums.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/lifecycle/ElementClassBase.h"

#include <vector>

// Race-category unlocking: which race lists are open to the player.
//
// Classes open one after the other: E from the start, each higher class once the Career list of the
// class below is finished. Inside an open class each category opens by its rule in the unlock
// constants: enough races finished and started in other categories of the class, or at once when the
// player owns a car of the class for the rule's race type. UnlockCategories writes the current answer
// into every list (a list whose conditions no longer hold closes again; its counters stay) and saves
// the race lists at the end of the frame only when something newly opened. A list these rules look
// for that does not exist counts as not finished and not played, so it keeps the category closed.

namespace Zentavo::CarSystem {

class AllCarsDatabase_SO;
class AllRaceListHolders_SO;
class RaceCategoryListHolder_SO;
class RaceCategoryUnlockConstants;

// The unlocking rules over the race-list database; see the banner above.
class RaceCategoryUnlockController : public Common::ElementClassBase {
public:
    // Takes the unlock constants and the race lists of the save manager, unless given before.
    void FirstInit() override;

    void SetRaceCategoryUnlockConstants(const RaceCategoryUnlockConstants* constants) {
        raceCategoryUnlockConstants = constants;
    }
    void SetAllRaceListHolders(AllRaceListHolders_SO* lists) { allRaceListHolders_SO = lists; }
    void SetAllCarsDatabase(const AllCarsDatabase_SO* cars) { allCarsDatabase = cars; }

    // The lists that opened now, in database order.
    std::vector<RaceCategoryListHolder_SO*> UnlockCategories();
    std::vector<RaceCategoryListHolder_SO*> GetAllUnlockedCategories() const;
    // The highest open class; E when none is.
    Common::CarClass BestUnlockedCategory() const;
    bool IsClassUnlocked(Common::CarClass carClass) const;
    bool IsCategoryUnlocked(const RaceCategoryListHolder_SO& list) const;
    bool IsRequirementsMet(const RaceCategoryListHolder_SO& list) const;
    // The first list of that class and category, or nullptr.
    RaceCategoryListHolder_SO* GetCategory(Common::CarClass carClass, RaceCategory raceCategory) const;

private:
    const AllRaceListHolders_SO& Lists() const;
    bool OwnsCarFor(const RaceCategoryListHolder_SO& list, Common::RaceType raceType) const;

    const RaceCategoryUnlockConstants* raceCategoryUnlockConstants = nullptr;
    AllRaceListHolders_SO* allRaceListHolders_SO = nullptr;
    const AllCarsDatabase_SO* allCarsDatabase = nullptr;
};

} // namespace Zentavo::CarSystem
