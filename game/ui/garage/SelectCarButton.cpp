/*
 * Binds one car to a button and makes it the active car on a click. SetCarDatabase has to run
 * before SetDifficultyUI, which rates the stored car, and before a click can have an effect.
 */
#include "game/ui/garage/SelectCarButton.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/drivers/CalculateDifficulty.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/ui/race/DifficultyUI.h"

namespace Zentavo::UI {

void SelectCarButton::OnDisableInit() {
    Button_Base::OnDisableInit();
    carInfoBaseUI.OnDisableInitInternal();
}

void SelectCarButton::SetCarDatabase(CarSystem::CarDatabase_SO* car) {
    carDatabase = car;
    carInfoBaseUI.Init(car);
}

void SelectCarButton::SetDifficultyUI(const CarSystem::RaceCategoryListHolder_SO& category,
                                      const CarSystem::RaceConstants_SO* raceConstants) {
    DifficultyUI* badge = difficulty.get();
    if (badge == nullptr) {
        return;
    }
    // A finished category gets the LOCKED badge whatever the car, and this needs no race
    // constants. Without constants an unfinished category leaves the badge as it was.
    if (category.IsCategoryFinished()) {
        badge->Init(Common::Difficulty::LOCKED);
        return;
    }
    if (raceConstants != nullptr) {
        badge->Init(CarSystem::CalculateDifficulty::Calculate(carDatabase, category,
                                                              raceConstants->categoryDifficultyTypes));
    }
}

void SelectCarButton::OnClick() {
    Button_Base::OnClick();
    // Without a car nothing is activated and onChosen isn't called, so the choice stays open.
    if (carDatabase == nullptr) {
        return;
    }
    if (CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance()) {
        allCars->SetActiveCar(carDatabase);
    }
    // The callback comes last because it may close the popup that holds this button; nothing of
    // the button is used afterwards.
    if (onChosen) {
        onChosen();
    }
}

} // namespace Zentavo::UI
