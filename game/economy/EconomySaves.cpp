#include "game/economy/EconomySaves.h"

#include "game/foundation/save/SaveManager.h"

#include <cstddef>

namespace Zentavo::StoreSystem {

namespace {

// Positions in SaveManager::Databases().
constexpr std::size_t GlobalVariablesIndex = 0;
constexpr std::size_t StoreVariablesIndex = 1;
constexpr std::size_t AllCarsIndex = 2;
constexpr std::size_t PerformancePartsIndex = 4;

void SaveAtEndOfFrame(std::size_t index) {
    if (SaveSystem::SaveableDatabaseRootOnly_Base* database =
            SaveSystem::SaveManager::Instance().Databases()[index]) {
        database->SaveAtEndOfTheFrame();
    }
}

} // namespace

void EconomySaves::GlobalVariablesAtEndOfFrame() {
    SaveAtEndOfFrame(GlobalVariablesIndex);
}

void EconomySaves::StoreVariablesAtEndOfFrame() {
    SaveAtEndOfFrame(StoreVariablesIndex);
}

void EconomySaves::AllCarsAtEndOfFrame() {
    SaveAtEndOfFrame(AllCarsIndex);
}

void EconomySaves::PerformancePartsAtEndOfFrame() {
    SaveAtEndOfFrame(PerformancePartsIndex);
}

} // namespace Zentavo::StoreSystem
