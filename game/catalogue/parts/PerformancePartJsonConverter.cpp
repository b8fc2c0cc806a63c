/*
 * Looks the parts database up in the save manager on each call, so no pointer is kept here.
 */
#include "game/catalogue/parts/PerformancePartJsonConverter.h"

#include "game/foundation/save/SaveManager.h"

namespace Zentavo::CarSystem {

SaveSystem::SaveableDatabaseRootOnly<PerformancePart>* PerformancePartJsonConverter::GetDB() {
    return SaveSystem::SaveManager::Instance().Database<AllPerformanceParts_SO>();
}

} // namespace Zentavo::CarSystem
