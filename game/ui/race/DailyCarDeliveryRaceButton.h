#pragma once

#include "game/ui/race/CustomCarRaceButton.h"

namespace Zentavo::UI {

// The race button of the daily car delivery: the player races the car of the day.
class DailyCarDeliveryRaceButton final : public CustomCarRaceButton {};

} // namespace Zentavo::UI
