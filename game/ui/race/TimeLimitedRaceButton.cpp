/*
 * Gates a race start on the category's stock and spends a play as the race begins. Both steps look
 * the category up afresh through TimeLimitedCategory. A category of another type, or one without a
 * stock, fails CanStartRace and leaves BeforeRaceStart with only the base class's work.
 */
#include "game/ui/race/TimeLimitedRaceButton.h"

#include "engine/log/Debug.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/economy/Stock_SO.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

namespace Zentavo::UI {

CarSystem::TimeLimitedRaceCategoryListHolder_SO* TimeLimitedRaceButton::TimeLimitedCategory() const {
    CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder();
    auto* limited = dynamic_cast<CarSystem::TimeLimitedRaceCategoryListHolder_SO*>(category);
    // Having no category chosen gives nullptr silently; only a category of the wrong type is
    // logged.
    if (category != nullptr && limited == nullptr) {
        engine::Debug::LogError("Race button: " + category->name +
                                " is not a category with a stock of plays");
    }
    return limited;
}

bool TimeLimitedRaceButton::CanStartRace() {
    const CarSystem::TimeLimitedRaceCategoryListHolder_SO* category = TimeLimitedCategory();
    return category != nullptr && category->Stock_SO() != nullptr && category->Stock_SO()->HasStock();
}

void TimeLimitedRaceButton::BeforeRaceStart() {
    RaceButton::BeforeRaceStart();
    CarSystem::TimeLimitedRaceCategoryListHolder_SO* category = TimeLimitedCategory();
    if (category == nullptr || category->Stock_SO() == nullptr) {
        return;
    }
    category->Stock_SO()->DecreaseStock();
    // Tested after the decrease: going from 2 plays to 1 starts no timer, while going from 1 to 0
    // creates one of stockInterval seconds, 3600 by default.
    if (!category->Stock_SO()->HasStock()) {
        category->SetUnbiasedTimerObject(Common::UnbiasedTimerObject::CreateTimerObject(
            category->timerID(), static_cast<float>(stockInterval)));
        if (SaveSystem::SaveableDatabaseRootOnly_Base* lists =
                SaveSystem::SaveManager::Instance().AllRaceListHoldersSO()) {
            lists->SaveAtEndOfTheFrame();
        }
    }
}

} // namespace Zentavo::UI
