/*
 * Shows the car to move, lets the player pick a garage and passes the choice on to the popup where
 * the swap is made. The controller reports toggles to MoveToNewGarage.
 */
#include "game/ui/garage/GarageMoveYourCarPopUp.h"

#include "game/catalogue/Garage_SO.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void GarageMoveYourCarPopUp::FirstInit() {
    PopUpBaseWithData::FirstInit();
    garageSO = CarSystem::Garage_SO::Instance();
    const GarageMoveYourCarPopUpData* moving = Data();
    if (CarCardUIBase* card = cardUIBase.get(); card != nullptr && moving != nullptr) {
        card->SetActiveCar(moving->carDatabase, true);
        card->OnEnableInit();
    }
    if (SelectGarageToggleController* controller = selectGarageToggleController.get()) {
        const engine::WeakRef<GarageMoveYourCarPopUp> self(this);
        controller->Init(
            [self](int index) {
                if (GarageMoveYourCarPopUp* alive = self.get()) {
                    alive->MoveToNewGarage(index);
                }
            },
            moving != nullptr ? moving->carGarageIndex : -1);
    }
}

void GarageMoveYourCarPopUp::OnEnableInit() {
    PopUpBaseWithData::OnEnableInit();
    if (SelectGarageToggleController* controller = selectGarageToggleController.get()) {
        controller->OnEnableInit();
    }
}

void GarageMoveYourCarPopUp::OnDisableInit() {
    PopUpBaseWithData::OnDisableInit();
    if (SelectGarageToggleController* controller = selectGarageToggleController.get();
        controller && controller->Enabled()) {
        controller->OnDisableInit();
    }
}

// Counts calls to tell the starting toggle from a pick; the index plays no part in that. For a car
// in garage 0, the call with 0 raises the count to 1 and returns, and the next one, with 2, queues
// the swap popup for garages 0 and 2.
void GarageMoveYourCarPopUp::MoveToNewGarage(int garageIndex) {
    // The first call is the controller switching on the car's own garage.
    if (++toggleValueChangeCount == 1) {
        return;
    }
    const GarageMoveYourCarPopUpData* moving = Data();
    if (moving == nullptr) {
        return;
    }
    // Filled before HideSelf, so the queued request does not depend on the data of a popup that is
    // closing.
    const GarageIsFullPopUpData next{moving->carDatabase, moving->carGarageIndex, garageIndex};
    HideSelf();
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::GarageIsFullPopUp), next, false);
}

} // namespace Zentavo::UI
