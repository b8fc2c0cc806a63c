/*
 * Queues the cloud progress popup for a save, then plays the click sound and logs the press.
 */
#include "game/services/cloud/SaveButton_ButtonBase.h"

#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/cloud/CloudSaveProgressData.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI::ThirdParty::CloudBackend {

void SaveButton_ButtonBase::OnClick() {
    Button_Base::OnClick();
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::CloudSaveProgressPopUp),
                                  Zentavo::ThirdParty::CloudSaveProgressData{false}, false, false, 100,
                                  false);
    // The popup is already queued at this point, and both helpers are checked for null, so a
    // missing audio player or analytics manager costs just its own sound or log entry.
    if (Common::AudioPlayerUI_SO* audio = Common::AudioPlayerUI_SO::Instance()) {
        audio->PlayButtonClick02();
    }
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogSettingsSave();
    }
}

} // namespace Zentavo::UI::ThirdParty::CloudBackend
