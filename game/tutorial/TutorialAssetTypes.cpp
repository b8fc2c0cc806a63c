/*
 * Ties each asset class to the string that content files name it by, so the strings must stay in
 * step with those files even when a class is renamed.
 */
#include "game/tutorial/TutorialAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/tutorial/TutorialSaveDatabase_SO.h"
#include "game/tutorial/TutorialStepGraph.h"
#include "game/tutorial/popups/TutorialPopupTemplates.h"

namespace Zentavo::UI::Tutorial {

void RegisterTutorialAssetTypes() {
    engine::AssetTypes::Register<TutorialSaveDatabase_SO>("TutorialSaveDatabase_SO");
    engine::AssetTypes::Register<Zentavo::Tutorial::TutorialStepGraph>("TutorialStepGraph");
    TutorialPopupTemplates::Register();
}

} // namespace Zentavo::UI::Tutorial
