#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/race/RaceSceneInterfaces.h"

// Drag shifting: every shift of a drag car is judged by the engine speed at which it happens, and
// the verdict changes the car's final drive ratio for a while.
//
// Rules of use:
//   - The drag shift manager (DragShiftManager) drives the controllers: VehicleIsLoaded when the
//     car spawns, OnRaceStarted and the launch verdict at the start, OnOnGearChangedTo on every
//     gear change of any car (a controller acts only on its own car's proxy), InitUpdate every
//     frame of the running race.
//   - Shift index 0 is the launch at the start; index k >= 1 is the shift that ends in the kit's
//     gear k (the kit counts gears from 0). A shift without a window (neutral, reverse, a gear the
//     table lacks) is not judged and changes nothing.
//   - The launch gets a boost (the first verdict's penalty is lowered by 70 points); later shifts
//     cost pull. The changed ratio is held for totalPenaltyTime, then eased back to the base ratio.

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::KARVOTranslator {
class GearAndRpmData_SO;
class GearAndRpmDetailed;
class GearAndShiftAtQualityData_SO;
class KarvoProxyControllerBase;
} // namespace Zentavo::KARVOTranslator

namespace Zentavo::InGameSystem {

// The shift judge every drag car carries; see the banner above.
class DragController_Base : public engine::MonoBehaviour, public IDragController {
public:
    ~DragController_Base() override;

    engine::WeakRef<KARVOTranslator::KarvoProxyControllerBase> karvoProxyController;
    // The kit's final ratio when the car was loaded.
    float finalDriveRatio_Original = 0.0f;
    // Seconds a changed ratio is held.
    float totalPenaltyTime = 2.0f;
    // How fast the ratio eases back to the base ratio.
    float penaltyRecoverySpeed = 5.0f;
    float penaltyTimer = 0.0f;
    bool isPenaltyReceived = false;
    // Added to the penalty of the first judged shift: the launch boost.
    float positivePenaltyPercentageForFirstGear = -70.0f;
    // 0 before the start, 1 after; added to gear numbers to form shift indices.
    int raceStarted = 0;
    KARVOTranslator::GearAndRpmData_SO* gearAndRpmList = nullptr;
    KARVOTranslator::GearAndShiftAtQualityData_SO* gearAndShiftAtQualityList = nullptr;
    bool isFirstShift = false;
    // The car's live engine speed, set by the drag race manager.
    Common::FloatVariable* RPMIndicatorValue = nullptr;

    void Init(Common::FloatVariable* rpmIndicatorValue) { RPMIndicatorValue = rpmIndicatorValue; }
    void SetRPMIndicatorValue(Common::FloatVariable* rpm) override { Init(rpm); }

    virtual void VehicleIsLoaded(KARVOTranslator::GearAndRpmData_SO* gearAndRpm,
                                 KARVOTranslator::GearAndShiftAtQualityData_SO* gearAndShiftAtQuality);
    virtual void OnRaceStarted() { raceStarted = 1; }
    virtual void GearChangedAction(int gear) { DealWithShiftCorrectness(gear); }
    virtual void SendGearShiftEvent(int qualityIndex) { (void)qualityIndex; }
    virtual void SendGearShiftEvent(Common::ShiftQuality quality) { (void)quality; }

    void InitUpdate(float deltaTime);
    void LerpToOriginalFinalDriveRatio(float deltaTime);
    void InitGearAndRpmDictionaryAndSubValues();
    // Acts only when proxy is this car's own.
    void OnOnGearChangedTo(Interface::IKarvoProxy* proxy, int gear);
    void DealWithShiftCorrectness(int gear);
    void DealWIthPenaltiesBasedOnShiftQuality(float penaltyPercentage, int gear);
    void SetPenaltyValues(float penaltyPercentage);
    int GetGearIndex(int gear) const { return gear + raceStarted; }

    // The verdict on a shift at rpm: each band includes its lower bound and excludes its upper one.
    static Common::ShiftQuality JudgeShift(const KARVOTranslator::GearAndRpmDetailed& window, float rpm);
    // The window of a shift index, or nullptr when the table has none.
    KARVOTranslator::GearAndRpmDetailed* WindowAt(int shiftIndex) const;

protected:
    DragController_Base();
    DragController_Base(const DragController_Base& other);

    KARVOTranslator::KarvoProxyControllerBase* Proxy() const { return karvoProxyController.get(); }
};

} // namespace Zentavo::InGameSystem
