#include "game/race/RaceAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"

namespace Zentavo::InGameSystem {

void RegisterRaceAssetTypes() {
    static const bool registered = [] {
        engine::AssetTypes::Register<ActiveRaceVariablesHolder_SO>("ActiveRaceVariablesHolder_SO");
        return true;
    }();
    (void)registered;
}

} // namespace Zentavo::InGameSystem
