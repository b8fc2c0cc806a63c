/*
 * Judges a car's shifts against the windows of its table and turns each verdict into a temporary
 * change of the final drive ratio. OnOnGearChangedTo drops other cars' shifts,
 * DealWithShiftCorrectness picks the penalty, and SetPenaltyValues applies it. InitUpdate then
 * holds the changed ratio and afterwards eases it back. VehicleIsLoaded has to come first, since
 * it supplies the table, the proxy and the base ratio that the other steps read.
 */
#include "game/race/drag/DragController_Base.h"

#include "engine/math/Mathf.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/gears/GearAndRpmData_SO.h"
#include "game/vehicle/gears/GearAndRpmDetailed.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

#include <cmath>

namespace Zentavo::InGameSystem {

namespace {

// Within this of the base ratio the recovery stops moving it.
constexpr float RatioSettledTolerance = 0.01f;

} // namespace

DragController_Base::DragController_Base() = default;
DragController_Base::DragController_Base(const DragController_Base& other) = default;
DragController_Base::~DragController_Base() = default;

void DragController_Base::VehicleIsLoaded(
    KARVOTranslator::GearAndRpmData_SO* gearAndRpm,
    KARVOTranslator::GearAndShiftAtQualityData_SO* gearAndShiftAtQuality) {
    gearAndRpmList = gearAndRpm;
    gearAndShiftAtQualityList = gearAndShiftAtQuality;
    // Proxy() reads this reference, so it is set before the base ratio is fetched below.
    karvoProxyController = GetComponent<KARVOTranslator::KarvoProxyControllerBase>();
    InitGearAndRpmDictionaryAndSubValues();
    if (const KARVOTranslator::KarvoProxyControllerBase* proxy = Proxy()) {
        finalDriveRatio_Original = proxy->KARVO_FinalRatio();
    }
}

void DragController_Base::InitGearAndRpmDictionaryAndSubValues() {
    if (gearAndRpmList == nullptr) {
        return;
    }
    for (auto& [shiftIndex, window] : gearAndRpmList->gearAndRpmDictionary) {
        // The windows belong to the table, not to this controller, so two cars given the same
        // table initialise them twice.
        window.Init();
    }
}

KARVOTranslator::GearAndRpmDetailed* DragController_Base::WindowAt(int shiftIndex) const {
    if (gearAndRpmList == nullptr) {
        return nullptr;
    }
    const auto found = gearAndRpmList->gearAndRpmDictionary.find(shiftIndex);
    return found != gearAndRpmList->gearAndRpmDictionary.end() ? &found->second : nullptr;
}

void DragController_Base::InitUpdate(float deltaTime) {
    // The frame that ends the hold returns too, so easing begins one frame later.
    if (isPenaltyReceived) {
        penaltyTimer += deltaTime;
        if (penaltyTimer > totalPenaltyTime) {
            isPenaltyReceived = false;
            penaltyTimer = 0.0f;
        }
        return;
    }
    LerpToOriginalFinalDriveRatio(deltaTime);
}

void DragController_Base::LerpToOriginalFinalDriveRatio(float deltaTime) {
    KARVOTranslator::KarvoProxyControllerBase* proxy = Proxy();
    if (proxy == nullptr) {
        return;
    }
    const float ratio = proxy->KARVO_FinalRatio();
    // Each step covers a share of the remaining gap, 5 * 0.02 = 0.1 of it in a 20 ms frame, so the
    // steps keep shrinking; the tolerance ends them near the base ratio.
    if (std::abs(ratio - finalDriveRatio_Original) <= RatioSettledTolerance) {
        return;
    }
    proxy->SetKARVO_FinalRatio(
        engine::Mathf::Lerp(ratio, finalDriveRatio_Original, penaltyRecoverySpeed * deltaTime));
}

void DragController_Base::OnOnGearChangedTo(Interface::IKarvoProxy* proxy, int gear) {
    const KARVOTranslator::KarvoProxyControllerBase* own = Proxy();
    // The cast compares both pointers as the same interface type.
    if (own == nullptr || proxy != static_cast<const Interface::IKarvoProxy*>(own)) {
        return;
    }
    GearChangedAction(gear);
}

// The perfect band is tested first and wins where it overlaps the good one. With a perfect band of
// 6000 to 6500, 6000 is perfect and 6500 is not. A speed outside both bands is BAD, even if it
// lies outside the bad band as well.
Common::ShiftQuality DragController_Base::JudgeShift(const KARVOTranslator::GearAndRpmDetailed& window,
                                                     float rpm) {
    const auto inside = [rpm](const KARVOTranslator::RPMRange& band) {
        return band.Lower() <= rpm && rpm < band.Upper();
    };
    if (inside(window.rpmRangePerfect)) {
        return Common::ShiftQuality::PERFECT;
    }
    return inside(window.rpmRangeGood) ? Common::ShiftQuality::GOOD : Common::ShiftQuality::BAD;
}

// After the start, a change to gear 1 has index 2 and is judged by window 1, the shift just made.
// The launch arrives as gear 0 and uses window 0.
void DragController_Base::DealWithShiftCorrectness(int gear) {
    KARVOTranslator::KarvoProxyControllerBase* proxy = Proxy();
    // Neutral and reverse have no window (their index falls below 0), nor does a gear the table lacks.
    const KARVOTranslator::GearAndRpmDetailed* window = WindowAt(GetGearIndex(gear) - 1);
    if (proxy == nullptr || window == nullptr) {
        return;
    }
    const float rpm = proxy->KARVO_ExternalController() || RPMIndicatorValue == nullptr
                          ? proxy->KARVO_EngineRPM()
                          : RPMIndicatorValue->Value;
    const Common::ShiftQuality quality = JudgeShift(*window, rpm);
    float penalty = window->rpmRangeBad.PenaltyPercentage();
    if (quality == Common::ShiftQuality::PERFECT) {
        penalty = window->rpmRangePerfect.PenaltyPercentage();
    } else if (quality == Common::ShiftQuality::GOOD) {
        penalty = window->rpmRangeGood.PenaltyPercentage();
    }
    DealWIthPenaltiesBasedOnShiftQuality(penalty, gear);
    SendGearShiftEvent(static_cast<int>(quality));
    SendGearShiftEvent(quality);
}

void DragController_Base::DealWIthPenaltiesBasedOnShiftQuality(float penaltyPercentage, int gear) {
    // Only one verdict gets the boost. A launch penalty of 10 becomes 10 - 70 = -60, which raises
    // the ratio to 1.6 times its base.
    if (!isFirstShift && GetGearIndex(gear) == 1) {
        penaltyPercentage += positivePenaltyPercentageForFirstGear;
        isFirstShift = true;
    }
    SetPenaltyValues(penaltyPercentage);
}

// The ratio is worked out from the base, not from the current value, so penalties do not add up. A
// new shift during a hold replaces the ratio and restarts the timer.
void DragController_Base::SetPenaltyValues(float penaltyPercentage) {
    if (KARVOTranslator::KarvoProxyControllerBase* proxy = Proxy()) {
        proxy->SetKARVO_FinalRatio(finalDriveRatio_Original * (1.0f - penaltyPercentage / 100.0f));
    }
    penaltyTimer = 0.0f;
    isPenaltyReceived = true;
}

} // namespace Zentavo::InGameSystem
