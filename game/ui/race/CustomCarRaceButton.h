#pragma once

#include "game/foundation/common/CarEnums.h"
#include "game/ui/race/TimeLimitedRaceButton.h"

namespace Zentavo::CarSystem {
class RandomCarRaceCategoryListHolder_SO;
}

namespace Zentavo::UI {

// The race button of a category whose car the game chooses for the day: two classes above the best
// unlocked class (at most A), of the race's type, the same car all day. The player races that car.
class CustomCarRaceButton : public TimeLimitedRaceButton {
public:
    // The class of the day's car for a best unlocked class.
    static Common::CarClass CarClassFor(Common::CarClass bestUnlocked);

    CarSystem::RandomCarRaceCategoryListHolder_SO* RandomCarCategory() const;

    void SetPreRaceData() override;
    CarSystem::CarDatabase_SO* GetPlayingCar() override;
    void SetRaceData() override;
};

} // namespace Zentavo::UI
