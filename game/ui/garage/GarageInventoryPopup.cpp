/*
 * Shows the cars of one garage at a time and makes the last one shown the active garage when the
 * popup is destroyed. The toggle controller reports picks to SetActiveGarage, which refills the
 * card slots and keeps the index in selectedGarageIndex. OnDisableInit leaves that index alone,
 * because OnDestroyInit still needs it.
 */
#include "game/ui/garage/GarageInventoryPopup.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/Garage_SO.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void GarageInventoryPopup::FirstInit() {
    PopUpBase::FirstInit();
    garage_SO = CarSystem::Garage_SO::Instance();
    allCarsDatabase_SO = CarSystem::AllCarsDatabase_SO::Instance();
    if (SelectGarageToggleController* controller = selectGarageToggleController.get()) {
        // The controller keeps this callback, so it captures the popup weakly and does nothing
        // once the popup is gone.
        const engine::WeakRef<GarageInventoryPopup> self(this);
        controller->Init([self](int index) {
            if (GarageInventoryPopup* alive = self.get()) {
                alive->SetActiveGarage(index);
            }
        });
    }
}

void GarageInventoryPopup::OnEnableInit() {
    PopUpBase::OnEnableInit();
    // Reset before the controller is enabled, so a garage reported from there is not taken for a
    // repeat and its cards get filled.
    selectedGarageIndex = -1;
    if (SelectGarageToggleController* controller = selectGarageToggleController.get()) {
        controller->OnEnableInit();
    }
}

void GarageInventoryPopup::OnDisableInit() {
    PopUpBase::OnDisableInit();
    if (SelectGarageToggleController* controller = selectGarageToggleController.get();
        controller && controller->Enabled()) {
        controller->OnDisableInit();
    }
    HideCards();
}

void GarageInventoryPopup::HideCards() {
    for (const auto& card : carCards) {
        if (CarCardInGarageInventory* alive = card.get()) {
            if (alive->Enabled()) {
                alive->OnDisableInit();
            }
            alive->gameObject()->SetActive(false);
        }
    }
}

void GarageInventoryPopup::SetActiveGarage(int garageIndex) {
    if (garageIndex == selectedGarageIndex || garage_SO == nullptr || allCarsDatabase_SO == nullptr) {
        return;
    }
    selectedGarageIndex = garageIndex;
    // Shuts down the previous garage's cards first: going from five cars to two would otherwise
    // leave three old ones showing.
    HideCards();
    const CarSystem::Garage_SO::CarIdList* cars = garage_SO->GetCarIdsInGarage(garageIndex);
    activeCarCount = cars != nullptr ? static_cast<int>(cars->size()) : 0;
    for (std::size_t slot = 0; slot < emptyGOs.size(); ++slot) {
        if (engine::GameObject* empty = emptyGOs[slot].get()) {
            // With 4 cars, slots 0 to 3 hide their empty sign and later slots show it.
            empty->SetActive(static_cast<int>(slot) >= activeCarCount);
        }
    }
    // A missing car list gives a count of 0, so the list is not read in that case. Cars beyond the
    // last card are not shown.
    for (int slot = 0; slot < activeCarCount && slot < static_cast<int>(carCards.size()); ++slot) {
        CarCardInGarageInventory* card = carCards[static_cast<std::size_t>(slot)].get();
        if (card == nullptr) {
            continue;
        }
        card->gameObject()->SetActive(true);
        card->SetActiveCar(allCarsDatabase_SO->GetCarSOByID((*cars)[static_cast<std::size_t>(slot)]), false);
        card->OnEnableInit();
        card->SetCarIndex(garageIndex);
    }
}

void GarageInventoryPopup::OnDestroyInit() {
    PopUpBase::OnDestroyInit();
    if (garage_SO == nullptr) {
        return;
    }
    if (selectedGarageIndex != -1) {
        const int before = garage_SO->ActiveGarageIndex();
        garage_SO->SetActiveGarageIndex(selectedGarageIndex);
        // Active garage 0 and pick 2 reload the scene; active 2 and pick 2 do so just when the
        // changed flag is set. The flag is therefore read before it is cleared below.
        if (before != selectedGarageIndex || garage_SO->IsGarageChanged()) {
            // The garage scene shows one garage at a time.
            EventManager::LoadScene(Common::GlobalVariablesHolder_SO::Instance().CurrentSceneName, false,
                                    false);
        }
    }
    garage_SO->SetIsGarageChanged(false);
    selectedGarageIndex = -1;
}

} // namespace Zentavo::UI
