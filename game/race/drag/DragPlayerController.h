#pragma once

#include "game/race/drag/DragController_Base.h"

namespace Zentavo::InGameSystem {

// The shift judge of the player's drag car: it also tells the race how each shift was judged (the
// drag HUD, the drag camera and the challenges listen), plays the matching gear-up sound and logs
// the shift to analytics with the race list and the race number.
class DragPlayerController : public DragController_Base {
public:
    DragPlayerController() = default;
    DragPlayerController(const DragPlayerController& other) = default;

    using DragController_Base::SendGearShiftEvent;
    void SendGearShiftEvent(Common::ShiftQuality quality) override;
};

} // namespace Zentavo::InGameSystem
