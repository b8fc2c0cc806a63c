/*
 * Shows the active car in the garage inventory and, on a tap, queues the popup for moving it.
 */
#include "game/ui/garage/CarCardInGarageInventory.h"

#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/GarageMoveYourCarPopUpData.h"

namespace Zentavo::UI {

void CarCardInGarageInventory::OnDisableInit() {
    CarUI_ElementBase::OnDisableInit();
    // The info block is a plain member, so its disable step is called by hand.
    carInfoBaseUI.OnDisableInitInternal();
}

void CarCardInGarageInventory::SetActiveCarValues() {
    carDatabase = activeCar;
    carInfoBaseUI.Init(activeCar);
}

void CarCardInGarageInventory::OnClick() {
    if (carDatabase == nullptr) {
        return;
    }
    // SetCarIndex must have been called before a tap; until then the index sent is -1. The click
    // sound follows only when a car is set.
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::GarageMoveYourCarPopUp),
                                  GarageMoveYourCarPopUpData{carDatabase, carGarageIndex}, false);
    if (auto* audio = Common::AudioPlayerUI_SO::Instance()) {
        audio->PlayButtonClick02();
    }
}

} // namespace Zentavo::UI
