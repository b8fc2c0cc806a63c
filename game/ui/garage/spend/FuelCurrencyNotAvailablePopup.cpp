/*
 * Adds a refill timer, a fuel-specific header and a pause of three main menu flags to the general
 * not-available popup. The timer widget gets the wallet's fuel timer once at first init; after
 * that this popup passes enable, update and disable on to it by hand. The flags go down at enable
 * and up at disable, so the two calls have to stay paired.
 */
#include "game/ui/garage/spend/FuelCurrencyNotAvailablePopup.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"

namespace Zentavo::UI {

void FuelCurrencyNotAvailablePopup::FirstInit() {
    LocalCurrencyNotAvailablePopup::FirstInit();
    if (UnbiasedTimerNewUI* refill = unbiasedTimerUI.get()) {
        refill->SetUnbiasedTimerObject(
            Common::Currency::LocalCurrencyManager_SO::Instance().FuelUnbiasedTimerObject);
    }
}

void FuelCurrencyNotAvailablePopup::OnEnableInit() {
    LocalCurrencyNotAvailablePopup::OnEnableInit();
    SetMainMenuFlags(false);
    if (UnbiasedTimerNewUI* refill = unbiasedTimerUI.get()) {
        refill->OnEnableInit();
    }
    // Has to follow the base class call, which writes the general "insufficient" header into the
    // same label. A balance of 3 gives "FUEL", a balance of 0 "OUT_OF_FUEL".
    if (engine::Text* header = headerText.get()) {
        const double fuel =
            Common::Currency::LocalCurrencyManager_SO::Instance().Balance(Common::LocalCurrencyType::FUEL);
        header->SetText(Common::LocalizationHelper::GetTranslation(fuel > 0.0 ? "FUEL" : "OUT_OF_FUEL"));
    }
}

void FuelCurrencyNotAvailablePopup::UpdateInit(float deltaTime) {
    if (UnbiasedTimerNewUI* refill = unbiasedTimerUI.get(); refill != nullptr && refill->Enabled()) {
        refill->UpdateInit(deltaTime);
    }
}

void FuelCurrencyNotAvailablePopup::OnDisableInit() {
    LocalCurrencyNotAvailablePopup::OnDisableInit();
    SetMainMenuFlags(true);
    if (UnbiasedTimerNewUI* refill = unbiasedTimerUI.get(); refill != nullptr && refill->Enabled()) {
        refill->OnDisableInit();
    }
    EventManager::HideFuelCurrencyNotEnoughPopup();
}

// Writes one value to the three flags and remembers no earlier one, so closing the popup sets them
// to true whatever they were before it opened. A missing variables object or flag is skipped.
void FuelCurrencyNotAvailablePopup::SetMainMenuFlags(bool allowed) const {
    if (mainMenuVariables_SO == nullptr) {
        return;
    }
    for (Common::BoolVariable* flag :
         {mainMenuVariables_SO->IsCinematicAllowed(), mainMenuVariables_SO->IsRotateCameraAllowed(),
          mainMenuVariables_SO->IsChangeCarWithClickOnCarAllowed()}) {
        if (flag != nullptr) {
            flag->Value = allowed;
        }
    }
}

void FuelCurrencyNotAvailablePopup::RemapReferences(const engine::CloneMap& map) {
    LocalCurrencyNotAvailablePopup::RemapReferences(map);
    // mainMenuVariables_SO is left out: a copy keeps pointing at the same variables object.
    map.Remap(unbiasedTimerUI);
}

} // namespace Zentavo::UI
