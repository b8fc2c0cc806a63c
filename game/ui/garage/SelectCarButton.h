#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/Button_Base.h"
#include "game/ui/garage/CarInfoBaseUI.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class RaceCategoryListHolder_SO;
class RaceConstants_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class DifficultyUI;

// One car the player may race with: its facts and the difficulty the race would have with it. A
// click makes it the active car and closes the choice.
class SelectCarButton : public Button_Base {
public:
    SelectCarButton() = default;
    SelectCarButton(const SelectCarButton& other) = default;

    CarInfoBaseUI carInfoBaseUI;
    engine::WeakRef<DifficultyUI> difficulty;
    // Called after the car became active (the popup closes itself through it).
    std::function<void()> onChosen;

    void OnDisableInit() override;
    void OnClick() override;
    void SetCarDatabase(CarSystem::CarDatabase_SO* car);
    void SetDifficultyUI(const CarSystem::RaceCategoryListHolder_SO& category,
                         const CarSystem::RaceConstants_SO* raceConstants);

    CarSystem::CarDatabase_SO* Car() const { return carDatabase; }

private:
    CarSystem::CarDatabase_SO* carDatabase = nullptr;
};

} // namespace Zentavo::UI
