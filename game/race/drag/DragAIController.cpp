/*
 * Sets the engine speed at which the opponent's car shifts up, aiming at the quality the table
 * names for that shift. Loading sets the speed for index 0; each gear change then has the finished
 * shift judged and sets the speed for the next one. Both steps rely on the tables and proxy the
 * base class stores.
 */
#include "game/race/drag/DragAIController.h"

#include "game/vehicle/gears/GearAndRpmDetailed.h"
#include "game/vehicle/gears/GearAndShiftAtQualityData_SO.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

namespace Zentavo::InGameSystem {

void DragAIController::VehicleIsLoaded(KARVOTranslator::GearAndRpmData_SO* gearAndRpm,
                                       KARVOTranslator::GearAndShiftAtQualityData_SO* gearAndShiftAtQuality) {
    DragController_Base::VehicleIsLoaded(gearAndRpm, gearAndShiftAtQuality);
    SetNeededRPMForCurrentGear(0);
}

void DragAIController::GearChangedAction(int gear) {
    DealWithShiftCorrectness(gear);
    // After the start, gear 1 gives index 2 here, the coming shift, while the judging above used
    // window 1.
    SetNeededRPMForCurrentGear(gear);
}

float DragAIController::NeededRPMForShiftIndex(int shiftIndex) const {
    const KARVOTranslator::GearAndRpmDetailed* window = WindowAt(shiftIndex);
    if (window == nullptr || gearAndShiftAtQualityList == nullptr) {
        return UnknownQualityShiftRPM;
    }
    const auto& qualities = gearAndShiftAtQualityList->gearAndShiftAtQualityDictionary;
    const auto found = qualities.find(shiftIndex);
    if (found == qualities.end()) {
        return UnknownQualityShiftRPM;
    }
    switch (found->second) {
    case Common::ShiftQuality::PERFECT:
        return window->rpm;
    case Common::ShiftQuality::GOOD:
        return window->rpmRangeGood.Lower();
    case Common::ShiftQuality::BAD:
        // A band includes its lower bound, so this speed already counts as inside it.
        return window->rpmRangeBad.Lower();
    }
    return UnknownQualityShiftRPM;
}

void DragAIController::SetNeededRPMForCurrentGear(int gear) {
    if (KARVOTranslator::KarvoProxyControllerBase* proxy = Proxy()) {
        proxy->SetKARVO_GearShiftUpRPM(NeededRPMForShiftIndex(GetGearIndex(gear)));
    }
}

} // namespace Zentavo::InGameSystem
