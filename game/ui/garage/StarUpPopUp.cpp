/*
 * Hands the popup's car to the card on first init, and on StarUp asks the card manager for the
 * star and closes. Whether a star was added is judged by comparing the car's earned stars before
 * and after the call.
 */
#include "game/ui/garage/StarUpPopUp.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garage/CarCardManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ReferenceManager_Global.h"

namespace Zentavo::UI {

void StarUpPopUp::FirstInit() {
    PopUpBaseWithData::FirstInit();
    const StarUpPopUpData* star = Data();
    if (CarCardUIBase* card = cardUIBase.get(); card != nullptr && star != nullptr) {
        // The car is set before the card's enable step is run by hand, so that step already has a
        // car to work with.
        card->SetActiveCar(star->CarDatabase, true);
        card->OnEnableInit();
    }
}

void StarUpPopUp::StarUp() {
    const StarUpPopUpData* star = Data();
    CarSystem::CarDatabase_SO* car = star != nullptr ? star->CarDatabase : nullptr;
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    CarSystem::CarCardManager* cards = global != nullptr ? global->carCardManager.get() : nullptr;
    if (car == nullptr || cards == nullptr) {
        return;
    }
    const int before = car->StarsEarned();
    cards->StarUp(*car);
    // The popup closes whether or not the star was added. The code below uses the local car
    // pointer and no longer needs the popup's data.
    HideSelf();
    if (car->StarsEarned() == before) {
        return;
    }
    CarSystem::EventManager::CarStarEarned(car);
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogStarUp(car->IdText(), car->StarLevel() + 1, Analytics::AnalyticsStarUpState::star_up);
    }
}

} // namespace Zentavo::UI
