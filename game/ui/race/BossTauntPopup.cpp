#include "game/ui/race/BossTauntPopup.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/UIMessages.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/race/BossTauntPopupInfo.h"

namespace Zentavo::UI {

void BossTauntPopup::OnEnableInit() {
    PopUpBase::OnEnableInit();
    closing = false;
    if (BossTauntPopupInfo* info = bossTauntPopupInfo.get()) {
        info->OnEnableInit();
        if (const BossTauntPopupData* popupData = Data()) {
            info->Init(*popupData);
        }
    }
    if (engine::Button* next = nextButton.get()) {
        next->onClick.Subscribe(this, &BossTauntPopup::OnNextButtonClick);
    }
}

void BossTauntPopup::OnDisableInit() {
    if (engine::Button* next = nextButton.get()) {
        next->onClick.Unsubscribe(this, &BossTauntPopup::OnNextButtonClick);
    }
    if (BossTauntPopupInfo* info = bossTauntPopupInfo.get()) {
        info->OnDisableInit();
    }
    PopUpBase::OnDisableInit();
}

void BossTauntPopup::OnNextButtonClick() {
    // The popup hides over a few frames: a second press in that time must not load the race twice.
    if (closing) {
        return;
    }
    closing = true;
    const BossTauntPopupData* popupData = Data();
    if (popupData != nullptr && popupData->bossMessageType == BossMessageType::BeforeRace) {
        EventManager::LoadScene(std::string(InGameSystem::RacingSceneBuilder::SceneName), false, false);
    }
    // After a race the game-over view is already shown (or the player is back in the menus), so the
    // popup only closes.
    EventManager::HideOrRemoveFromQueue(GetPopUpReference());
}

void BossTauntPopup::RemapReferences(const engine::CloneMap& map) {
    PopUpBase::RemapReferences(map);
    map.Remap(bossTauntPopupInfo);
    map.Remap(nextButton);
}

} // namespace Zentavo::UI
