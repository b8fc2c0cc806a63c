#pragma once

#include "game/ui/race/WhereToGetButton.h"

namespace Zentavo::UI {

// A race as the place to win a car's cards: the press takes the player to the map.
class RaceSOWhereToGetButton final : public WhereToGetButton {
protected:
    void OnClick() override;
};

} // namespace Zentavo::UI
