/*
 * Finds the highest open car class by walking down from the top and asking whether the career list
 * one class below is finished.
 */
#include "game/economy/cards/BestUnlockedClass.h"

#include "engine/log/Debug.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/foundation/common/EnumTable.h"

#include <stdexcept>

namespace Zentavo::StoreSystem {

Common::CarClass BestUnlockedClass::Get() {
    const auto classes = Common::EnumValues<Common::CarClass>();
    CarSystem::AllRaceListHolders_SO* lists = CarSystem::AllRaceListHolders_SO::Instance();
    // Index i is the candidate and i - 1 the class whose career opens it, so the loop ends before
    // 0. The first hit wins, whatever the state of the lower careers. Without list holders the
    // loop never runs and E is returned.
    for (std::size_t i = classes.size() - 1; i > 0 && lists != nullptr; --i) {
        try {
            const CarSystem::RaceCategoryListHolder_SO* career =
                lists->GetCategory(classes[i - 1], CarSystem::RaceCategory::Career);
            if (career != nullptr && career->IsCategoryFinished()) {
                return classes[i];
            }
        } catch (const std::out_of_range& missing) {
            // Content without the career list of a class leaves the classes above it closed.
            engine::Debug::LogException(missing, "looking up the career list below class " +
                                                     Common::EnumToString(classes[i]));
        }
    }
    return Common::CarClass::E;
}

} // namespace Zentavo::StoreSystem
