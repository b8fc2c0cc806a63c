#pragma once

#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/foundation/save/SaveableScriptableObjectJsonConverter.h"

namespace Zentavo::CarSystem {

// Saved references to a part (in part cards) are written as the part's id and read back as the save
// manager's performance-parts database's part of that id (none when it holds no such database).
struct PerformancePartJsonConverter
    : SaveSystem::SaveableScriptableObjectJsonConverter<PerformancePartJsonConverter, PerformancePart> {
    static SaveSystem::SaveableDatabaseRootOnly<PerformancePart>* GetDB();
};

} // namespace Zentavo::CarSystem
