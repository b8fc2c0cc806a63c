/*
 * Tells the content loader which class each type name of the foundation stands for, with one
 * Register call per class. SaveManager::Instance runs it ahead of its load, so the names are known
 * by the time the manager's file is read. It keeps no state of its own.
 */
#include "game/foundation/save/SaveAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/constants/UpgradeUIElementsConstantsHolder_SO.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/AnimationCurve_SO.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/foundation/variables/DoubleVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/GearAndRatiosHolder.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/foundation/variables/SettingsTypeHolder_SO.h"
#include "game/foundation/variables/SettingsType_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"

namespace Zentavo::SaveSystem {

// The string is what content files refer to, and it is separate from the C++ name: a renamed class
// keeps working with existing content as long as its string stays. Because Instance calls this
// each time, anything added here must bear being run repeatedly.
void RegisterSaveAssetTypes() {
    using engine::AssetTypes;
    AssetTypes::Register<SaveManager>("SaveManager");
    AssetTypes::Register<SaveableScriptableObject>("SaveableScriptableObject");

    // The save manager's field has only the common base type, so the name given in the content
    // decides which class is created. SaveManager::GlobalVariables casts to this one and returns
    // null for another.
    AssetTypes::Register<Zentavo::Common::GlobalVariablesHolder_SO>("GlobalVariablesHolder_SO");

    AssetTypes::Register<Zentavo::Common::BoolVariable>("BoolVariable");
    AssetTypes::Register<Zentavo::Common::IntVariable>("IntVariable");
    AssetTypes::Register<Zentavo::Common::FloatVariable>("FloatVariable");
    AssetTypes::Register<Zentavo::Common::DoubleVariable>("DoubleVariable");
    AssetTypes::Register<Zentavo::Common::CarControlTypeVariable>("CarControlTypeVariable");
    AssetTypes::Register<Zentavo::Common::AnimationCurve_SO>("AnimationCurve_SO");
    AssetTypes::Register<Zentavo::Common::GearAndRatiosHolder>("GearAndRatiosHolder");
    AssetTypes::Register<Zentavo::Common::MainMenuVariables_SO>("MainMenuVariables_SO");
    AssetTypes::Register<Zentavo::Common::SettingsVariablesHolder_SO>("SettingsVariablesHolder_SO");
    AssetTypes::Register<Zentavo::Common::SettingsType_SO>("SettingsType_SO");
    AssetTypes::Register<Zentavo::Common::SettingsTypeHolder_SO>("SettingsTypeHolder_SO");

    // The constants are registered in the same pass as the variables, since assets loaded along
    // with the save manager may refer to them.
    AssetTypes::Register<Zentavo::Common::GlobalConstantsHolder_SO>("GlobalConstantsHolder_SO");
    AssetTypes::Register<Zentavo::Common::UIElementsConstantsHolder_SO>("UIElementsConstantsHolder_SO");
    AssetTypes::Register<Zentavo::Common::UpgradeUIElementsConstantsHolder_SO>(
        "UpgradeUIElementsConstantsHolder_SO");
    AssetTypes::Register<Zentavo::Common::UnlockSystemConstants>("UnlockSystemConstants");
    AssetTypes::Register<Zentavo::Common::CarConstantsHolder_SO>("CarConstantsHolder_SO");
}

} // namespace Zentavo::SaveSystem
