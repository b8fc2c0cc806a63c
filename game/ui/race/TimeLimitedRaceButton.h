#pragma once

#include "game/ui/race/RaceButton.h"

namespace Zentavo::CarSystem {
class TimeLimitedRaceCategoryListHolder_SO;
}

namespace Zentavo::UI {

// The race button of a category with a stock of plays: without stock a press does nothing; a start
// takes one, and the last one starts the refill countdown ("tlrc" and the category's number).
class TimeLimitedRaceButton : public RaceButton {
public:
    // Seconds the stock takes to refill.
    int stockInterval = 3600;

    // The chosen category as a time-limited one; nullptr (reported) for a category of another kind.
    CarSystem::TimeLimitedRaceCategoryListHolder_SO* TimeLimitedCategory() const;

    bool CanStartRace() override;
    void BeforeRaceStart() override;
};

} // namespace Zentavo::UI
