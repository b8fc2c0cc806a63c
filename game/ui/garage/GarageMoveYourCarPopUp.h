#pragma once

#include "game/shell/ui/PopUpBase.h"
#include "game/ui/garage/CarCardUIBase.h"
#include "game/ui/garage/GarageMoveYourCarPopUpData.h"
#include "game/ui/garage/SelectGarageToggleController.h"

namespace Zentavo::CarSystem {
class Garage_SO;
}

namespace Zentavo::UI {

// Pick the garage a car moves to: its own garage starts switched on, and picking another one
// goes on to the cars of that garage to swap with.
class GarageMoveYourCarPopUp : public PopUpBaseWithData<GarageMoveYourCarPopUpData> {
public:
    GarageMoveYourCarPopUp() = default;
    GarageMoveYourCarPopUp(const GarageMoveYourCarPopUp& other) = default;

    engine::WeakRef<CarCardUIBase> cardUIBase;
    CarSystem::Garage_SO* garageSO = nullptr;
    engine::WeakRef<SelectGarageToggleController> selectGarageToggleController;
    int toggleValueChangeCount = 0;

    void FirstInit() override;
    // Closes the popup (its close button).
    void Close() { HideSelf(); }
    void OnEnableInit() override;
    void OnDisableInit() override;
    void MoveToNewGarage(int garageIndex);
};

} // namespace Zentavo::UI
