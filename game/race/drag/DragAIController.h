#pragma once

#include "game/race/drag/DragController_Base.h"

namespace Zentavo::InGameSystem {

// The shift judge of the drag opponent: it picks the engine speed at which the kit's AI shifts out
// of each gear from the quality the data asks for, then its shifts are judged like the player's.
class DragAIController : public DragController_Base {
public:
    // The shift speed for a quality outside the three: the kit never gets there on its own.
    static constexpr float UnknownQualityShiftRPM = 10000.0f;

    DragAIController() = default;
    DragAIController(const DragAIController& other) = default;

    void VehicleIsLoaded(KARVOTranslator::GearAndRpmData_SO* gearAndRpm,
                         KARVOTranslator::GearAndShiftAtQualityData_SO* gearAndShiftAtQuality) override;
    void GearChangedAction(int gear) override;

    void SetNeededRPMForCurrentGear(int gear);
    // The engine speed the AI shifts at out of shift index k; UnknownQualityShiftRPM without data.
    float NeededRPMForShiftIndex(int shiftIndex) const;
};

} // namespace Zentavo::InGameSystem
