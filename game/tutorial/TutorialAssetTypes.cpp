#include "game/tutorial/TutorialAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/tutorial/TutorialSaveDatabase_SO.h"
#include "game/tutorial/TutorialStepGraph.h"

namespace Zentavo::UI::Tutorial {

void RegisterTutorialAssetTypes() {
    engine::AssetTypes::Register<TutorialSaveDatabase_SO>("TutorialSaveDatabase_SO");
    engine::AssetTypes::Register<TutorialStepGraph>("TutorialStepGraph");
}

} // namespace Zentavo::UI::Tutorial
