#pragma once

#include "game/shell/ui/ElementBase.h"
#include "game/ui/garage/CarInfoBaseUI.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// The car of the day: the same car for every player on the same day, with a way into the all-cars
// store that shows it among the cars of its maker. The day's draw uses a generator of its own, so
// the game's shared random numbers are not tied to the date.
class CarOfTheDayPanel final : public ElementBase {
public:
    CarInfoBaseUI carInfoBaseUI;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void OnCheckOutClicked();

    CarSystem::CarDatabase_SO* DailyCar() const { return dailyCar; }
    // The catalogue index of the day's car among count cars (0 for an empty catalogue).
    static int DailyCarIndex(int dailySeed, int count);

private:
    CarSystem::CarDatabase_SO* dailyCar = nullptr;
};

} // namespace Zentavo::UI
