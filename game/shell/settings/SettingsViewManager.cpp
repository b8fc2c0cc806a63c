/*
 * Fills in the version and id lines each time the screen is enabled and asks for a save when it is
 * disabled. The labels are translated again on each enable, so a language changed in between shows
 * at the next opening.
 */
#include "game/shell/settings/SettingsViewManager.h"

#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/backend/CloudBackendManager.h"

#include <string>

namespace Zentavo::UI {

void SettingsViewManager::OnEnableInit() {
    ViewManagerIuPdate::OnEnableInit();
    if (engine::Text* version = versionText.get()) {
        version->SetText(Common::LocalizationHelper::GetTranslation("VERSION") + ": " +
                         std::string(engine::Application::version()));
    }
    if (engine::Text* userId = userIdText.get()) {
        userId->SetText(Common::LocalizationHelper::GetTranslation("USER_ID") + ": " +
                        ThirdParty::CloudBackendManager::CloudBackendID());
    }
}

void SettingsViewManager::OnDisableInit() {
    ViewManagerIuPdate::OnDisableInit();
    // The holder comes from the save manager and may be null, in which case no save is requested.
    if (Common::GlobalVariablesHolder_SO* variables = SaveSystem::SaveManager::Instance().GlobalVariables()) {
        variables->SaveAtEndOfTheFrame();
    }
}

} // namespace Zentavo::UI
