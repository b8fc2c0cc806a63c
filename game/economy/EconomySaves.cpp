/*
 * Forwards the economy's save requests to the car and performance part databases, which are looked
 * up through the save manager on each call.
 */
#include "game/economy/EconomySaves.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/foundation/save/SaveManager.h"

namespace Zentavo::StoreSystem {

namespace {

void SaveAtEndOfFrame(SaveSystem::SaveableDatabaseRootOnly_Base* database) {
    // A database the manager does not have is skipped, and the request is dropped silently.
    if (database != nullptr) {
        database->SaveAtEndOfTheFrame();
    }
}

} // namespace

void EconomySaves::AllCarsAtEndOfFrame() {
    SaveAtEndOfFrame(SaveSystem::SaveManager::Instance().AllCarsDatabase());
}

void EconomySaves::PerformancePartsAtEndOfFrame() {
    SaveAtEndOfFrame(SaveSystem::SaveManager::Instance().AllPerformancePartsSO());
}

} // namespace Zentavo::StoreSystem
