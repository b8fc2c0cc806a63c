/*
 * Keeps the main menu in step with the active car while the view is enabled. Enabling fetches the
 * shared car database and garage, fills the car panel, then subscribes to car events and the two
 * arrow buttons. An arrow press changes the active car through the database, within the garage or
 * across its edge by way of MoveToGarage, which also reloads the scene. Car events refresh the
 * panel, the star-up button and the arrows, and disabling drops those subscriptions.
 */
#include "game/ui/garage/MainMenuViewManager.h"

#include "engine/assets/Resources.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/CarUI_ElementBase.h"

namespace Zentavo::UI {

namespace {

using CarEvents = CarSystem::EventManager;

void SetShown(const std::vector<engine::WeakRef<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (engine::GameObject* alive = object.get()) {
            alive->SetActive(shown);
        }
    }
}

// Accepts null so that callers can pass the result of a weak reference's get() directly.
void SetShown(engine::Button* button, bool shown) {
    if (button != nullptr) {
        button->gameObject()->SetActive(shown);
    }
}

void PlayClick() {
    if (auto* audio = Common::AudioPlayerUI_SO::Instance()) {
        audio->PlayButtonClick01();
    }
}

} // namespace

void MainMenuViewManager::OnEnableInit() {
    // Both pointers are fetched before anything else because the star-up button and the arrows are
    // worked out from them further down.
    allCarsDatabaseSo = CarSystem::AllCarsDatabase_SO::Instance();
    garageSo = CarSystem::Garage_SO::Instance();
    if (CarUI_ElementBase* info = carInfoUI.get(); info != nullptr && allCarsDatabaseSo != nullptr) {
        // The car events are subscribed later and report only changes, so the car that is already
        // active has to be put in the panel here.
        info->SetActiveCar(allCarsDatabaseSo->ActiveCarDatabase(), false);
    }
    SetStarUpReadyButton();
    ViewManagerBase::OnEnableInit();
    SetMenuVariables(true);
    CarEvents::OnActiveCarChanged.Subscribe(this, &MainMenuViewManager::OnActiveCarChanged);
    CarEvents::OnCarStarEarned.Subscribe(this, &MainMenuViewManager::OnCarStarEarned);
    for (const auto& layout : layoutHelperManagers) {
        if (LayoutHelperManager* alive = layout.get()) {
            alive->EnableAndDisableLayoutImmediately();
        }
    }
    if (engine::GameObject* seasonPass = seasonPassButton.get()) {
        const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
        Managers::SeasonPassManager* manager = global != nullptr ? global->seasonPassManager.get() : nullptr;
        // The button shows only when the global references, the manager and its season pass data
        // are all present; a gap anywhere in that chain hides it.
        seasonPass->SetActive(manager != nullptr && manager->GetSeasonPassData() != nullptr);
    }
    if (engine::Button* previous = previousCarButton.get()) {
        // OnDisableInit leaves the button handlers in place, so clearing first keeps one press
        // from moving several cars after the view has been enabled again. It also removes
        // listeners added elsewhere.
        previous->onClick.Clear();
        previous->onClick.Subscribe(this, &MainMenuViewManager::PreviousCar);
    }
    if (engine::Button* next = nextCarButton.get()) {
        next->onClick.Clear();
        next->onClick.Subscribe(this, &MainMenuViewManager::NextCar);
    }
    SetNavigationVisibility();
}

void MainMenuViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    SetMenuVariables(false);
    CarEvents::OnActiveCarChanged.Unsubscribe(this, &MainMenuViewManager::OnActiveCarChanged);
    CarEvents::OnCarStarEarned.Unsubscribe(this, &MainMenuViewManager::OnCarStarEarned);
}

void MainMenuViewManager::SetMenuVariables(bool value) {
    // The variables are loaded on first use and kept; if loading fails, the next call tries again.
    if (mainMenuVariablesSO == nullptr) {
        mainMenuVariablesSO = engine::Resources::Load<Common::MainMenuVariables_SO>();
    }
    if (mainMenuVariablesSO == nullptr) {
        return;
    }
    for (Common::BoolVariable* flag :
         {mainMenuVariablesSO->IsChangeCarWithClickOnCarAllowed(), mainMenuVariablesSO->IsCinematicAllowed(),
          mainMenuVariablesSO->IsRotateCameraAllowed()}) {
        if (flag != nullptr) {
            flag->Value = value;
        }
    }
}

void MainMenuViewManager::SetStarUpReadyButton() {
    engine::GameObject* button = starUpReadyButton.get();
    if (button == nullptr) {
        return;
    }
    const CarSystem::CarDatabase_SO* active =
        allCarsDatabaseSo != nullptr ? allCarsDatabaseSo->ActiveCarDatabase() : nullptr;
    // With no active car the button is hidden rather than left in its last state.
    button->SetActive(active != nullptr && active->GetStarUpStatus() == Common::StarUpStatus::STARUP_READY);
}

// At the first or last place an arrow leads to the neighbouring garage, if there is one, and its
// extra elements show as well. Elsewhere it steps inside the garage and those elements stay
// hidden. A negative index, meaning no place in the active garage, hides both arrows.
void MainMenuViewManager::SetNavigationVisibility() {
    if (garageSo == nullptr) {
        return;
    }
    const int i = garageSo->GetActiveCarIndex();
    if (i == 0 && garageSo->IsPreviousGarageExist()) {
        SetShown(previousCarButton.get(), true);
        SetShown(previousCarButtonElements, true);
    } else {
        SetShown(previousCarButton.get(), i > 0);
        SetShown(previousCarButtonElements, false);
    }
    if (i == LastPlaceInGarage && garageSo->IsNextGarageExist()) {
        SetShown(nextCarButton.get(), true);
        SetShown(nextCarButtonElements, true);
    } else {
        SetShown(nextCarButtonElements, false);
        // The next place must also hold a car, since a garage may be only partly filled. At the
        // last place with no next garage, the range test fails and the arrow hides.
        SetShown(nextCarButton.get(),
                 i >= 0 && i < LastPlaceInGarage && garageSo->GetCarIdInActiveGarage(i + 1) != nullptr);
    }
}

// Each early return comes before the click sound, so a press that finds no car or garage to go to
// stays silent.
void MainMenuViewManager::PreviousCar() {
    if (garageSo == nullptr || allCarsDatabaseSo == nullptr) {
        return;
    }
    const int i = garageSo->GetActiveCarIndex();
    if (i > 0) {
        const std::string* previous = garageSo->GetPreviousCarIdInGarageByActiveCar();
        if (previous == nullptr) {
            return;
        }
        allCarsDatabaseSo->SetActiveCar(*previous);
    } else if (i == 0) {
        if (garageSo->GetCarIdsInGarage(garageSo->ActiveGarageIndex() - 1) == nullptr) {
            return;
        }
        // Stepping back enters the earlier garage at its last place, so the cars run on in order.
        MoveToGarage(garageSo->ActiveGarageIndex() - 1, LastPlaceInGarage);
    } else {
        return;
    }
    SetNavigationVisibility();
    PlayClick();
}

void MainMenuViewManager::NextCar() {
    if (garageSo == nullptr || allCarsDatabaseSo == nullptr) {
        return;
    }
    const int i = garageSo->GetActiveCarIndex();
    // The last place is tested first because the general i >= 0 branch would also accept it and
    // look for a next car in the same garage.
    if (i == LastPlaceInGarage) {
        if (garageSo->GetCarIdsInGarage(garageSo->ActiveGarageIndex() + 1) == nullptr) {
            return;
        }
        MoveToGarage(garageSo->ActiveGarageIndex() + 1, 0);
    } else if (i >= 0) {
        const std::string* next = garageSo->GetNextCarIdInGarageByActiveCar();
        if (next == nullptr) {
            return;
        }
        allCarsDatabaseSo->SetActiveCar(*next);
    } else {
        return;
    }
    SetNavigationVisibility();
    PlayClick();
}

// The garage scene shows one garage at a time, so stepping into another reloads it.
void MainMenuViewManager::MoveToGarage(int garageIndex, int place) {
    const CarSystem::Garage_SO::CarIdList* cars = garageSo->GetCarIdsInGarage(garageIndex);
    // The empty check also protects the size() - 1 below, which is unsigned and would wrap round
    // for an empty list.
    if (cars == nullptr || cars->empty()) {
        return;
    }
    // A place beyond the end falls back to the last car: place 5 in a garage of 4 cars gives index
    // 3.
    const std::size_t at = std::min(static_cast<std::size_t>(place), cars->size() - 1);
    // Set before SetActiveCar so that an OnActiveCarChanged raised during that call already sees
    // it and leaves the arrows alone.
    isActiveCarChangedInHere = true;
    allCarsDatabaseSo->SetActiveCar((*cars)[at]);
    EventManager::LoadScene(Common::GlobalVariablesHolder_SO::Instance().CurrentSceneName, false, false);
}

void MainMenuViewManager::OnActiveCarChanged(CarSystem::CarDatabase_SO* car) {
    if (CarUI_ElementBase* info = carInfoUI.get()) {
        info->SetActiveCar(car, true);
    }
    SetStarUpReadyButton();
    if (!isActiveCarChangedInHere) {
        SetNavigationVisibility();
    }
    // The flag covers a single change; left set, it would keep later changes from updating the
    // arrows.
    isActiveCarChangedInHere = false;
}

void MainMenuViewManager::OnCarStarEarned(CarSystem::CarDatabase_SO* car) {
    // Stars earned by other cars are ignored, as the button reflects only the active one.
    if (allCarsDatabaseSo != nullptr && car != nullptr && car == allCarsDatabaseSo->ActiveCarDatabase()) {
        SetStarUpReadyButton();
    }
}

} // namespace Zentavo::UI
