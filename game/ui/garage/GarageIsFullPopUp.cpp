/*
 * Shows the cars of the chosen garage, so that the moving car can change places with one of them.
 * FirstInit takes the chosen garage from the popup's data, counts its cars and sets the header,
 * then ShowCards fills the card slots. A swap made on a card comes back through onSwapped and
 * closes the popup.
 */
#include "game/ui/garage/GarageIsFullPopUp.h"

#include "engine/ui/RectTransform.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::UI {

void GarageIsFullPopUp::FirstInit() {
    PopUpBaseWithData::FirstInit();
    garage_SO = CarSystem::Garage_SO::Instance();
    allCarsDatabase_SO = CarSystem::AllCarsDatabase_SO::Instance();
    const GarageIsFullPopUpData* data = Data();
    if (data == nullptr || garage_SO == nullptr || allCarsDatabase_SO == nullptr) {
        return;
    }
    const CarSystem::Garage_SO::CarIdList* target = garage_SO->GetCarIdsInGarage(data->selectedGarageIndex);
    // ShowCards relies on this count: when it is above 0, the car list is known to exist.
    activeCarCount = target != nullptr ? static_cast<int>(target->size()) : 0;
    if (engine::Text* header = headerText.get()) {
        // The header says full at exactly CarLimit cars; any other count gives the swap text over
        // the same cards.
        header->SetText(Common::LocalizationHelper::GetTranslation(
            activeCarCount == CarSystem::Garage_SO::CarLimit ? "GARAGE_IS_FULL" : "SWAP_YOUR_CAR"));
    }
    ShowCards(*data);
}

void GarageIsFullPopUp::ShowCards(const GarageIsFullPopUpData& data) {
    const CarSystem::Garage_SO::CarIdList* target = garage_SO->GetCarIdsInGarage(data.selectedGarageIndex);
    for (std::size_t slot = 0; slot < emptyGOs.size(); ++slot) {
        if (engine::GameObject* empty = emptyGOs[slot].get()) {
            empty->SetActive(static_cast<int>(slot) >= activeCarCount);
        }
    }
    // Hidden first, so it stays out of sight when no card shows the moving car.
    if (engine::GameObject* frame = selectedCarFrame.get()) {
        frame->SetActive(false);
    }
    const engine::WeakRef<GarageIsFullPopUp> self(this);
    for (int slot = 0; slot < static_cast<int>(carCards.size()); ++slot) {
        CarCardInGarageIsFullPopUp* card = carCards[static_cast<std::size_t>(slot)].get();
        if (card == nullptr) {
            continue;
        }
        // Slots past the car count are switched off and skipped, so the list is read just for
        // slots that have a car.
        const bool used = slot < activeCarCount;
        card->gameObject()->SetActive(used);
        if (!used) {
            continue;
        }
        CarSystem::CarDatabase_SO* car =
            allCarsDatabase_SO->GetCarSOByID((*target)[static_cast<std::size_t>(slot)]);
        card->SetActiveCar(car, false);
        card->OnEnableInit();
        card->SetCarIndex(data);
        card->garage_SO = garage_SO;
        card->onSwapped = [self] {
            if (GarageIsFullPopUp* alive = self.get()) {
                alive->HideSelf();
            }
        };
        engine::GameObject* frame = selectedCarFrame.get();
        // Cars are matched by id text, not by pointer. A match means the chosen garage holds the
        // moving car itself.
        if (frame != nullptr && car != nullptr && data.carDatabase != nullptr &&
            car->IdText() == data.carDatabase->IdText()) {
            // The frame goes onto the moving car's own card, wherever the grid placed it.
            frame->transform()->SetParent(card->transform(), false);
            if (auto* frameRect = frame->GetComponent<engine::RectTransform>()) {
                frameRect->SetAnchoredPosition({0.0f, 0.0f});
            }
            frame->SetActive(true);
        }
    }
}

void GarageIsFullPopUp::OnDisableInit() {
    PopUpBaseWithData::OnDisableInit();
    for (const auto& card : carCards) {
        // ShowCards gave unused slots no OnEnableInit, so the Enabled test limits the shutdown to
        // cards that are running.
        if (CarCardInGarageIsFullPopUp* alive = card.get(); alive != nullptr && alive->Enabled()) {
            alive->OnDisableInit();
        }
    }
}

} // namespace Zentavo::UI
