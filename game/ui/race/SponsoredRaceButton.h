#pragma once

#include "game/ui/race/CustomCarRaceButton.h"

namespace Zentavo::UI {

// The race button of the sponsored race: the player races the car of the day.
class SponsoredRaceButton final : public CustomCarRaceButton {};

} // namespace Zentavo::UI
