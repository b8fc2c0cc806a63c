#pragma once

#include "engine/core/WeakRef.h"
#include "game/race/drift/ApplyForceOnDrift_Base.h"
#include "game/race/drift/DriftLineDrawerHelper.h"

namespace Zentavo::KARVOTranslator {
class AIKarvoProxyController;
}

namespace Zentavo::InGameSystem {

class DriftZone;

// The zone drift assist: while the car slides inside a drift zone it is pushed (as an
// acceleration) toward a point ahead on the zone's best guide path, its body's speed is capped at
// the speed it entered the drift with plus 3 (the cap rising 3 per second while the car gains
// speed), and the vehicle layer is told to switch to driftMode for the drift and back to
// straightMode after it.
class ApplyForceOnDrift_StreetRace : public ApplyForceOnDrift_Base {
public:
    static constexpr float DriftZoneForceFactor = 35.0f;
    // Added to the cap on entry, and its rise per second.
    static constexpr float SpeedCapMargin = 3.0f;
    static constexpr float MinDriftAngle = 5.0f;
    static constexpr float DragInZoneDrift = 0.8f;
    static constexpr float HandBrakeTimeInZone = 0.1f;
    static constexpr float HandBrakeMinDriftAngle = 30.0f;
    static constexpr float HandBrakeMinSpeed = 90.0f;
    static constexpr float nitroFactor = 1.0f;
    // The AI steers this much faster inside a zone.
    static constexpr float AIInputMultiplierInZone = 5.0f;

    ApplyForceOnDrift_StreetRace() = default;
    ApplyForceOnDrift_StreetRace(const ApplyForceOnDrift_StreetRace& other) = default;

    engine::WeakRef<KARVOTranslator::AIKarvoProxyController> karvoAiProxyController;
    float dragValueRB_Original = 0.0f;
    float angularDragValueRB_Original = 0.05f;
    float speedOnDriftStarted = 0.0f;
    bool isSpeedOnDriftStartedSet = false;
    // Told to the vehicle layer; set on the car template.
    Common::VehicleMode driftMode = Common::VehicleMode::STREET_DRIFT;
    Common::VehicleMode straightMode = Common::VehicleMode::STREET;
    float driftZone_ForceFactor = 30.0f;
    // Set on the car template: the kit speed (km/h) above which a zone drift is pushed, and the
    // angle from which the push stops (less 5).
    float driftZone_autoDriftForceSpeedTreshold = 20.0f;
    float driftZone_driftAngleResetThreshold = 95.0f;
    float driftZone_maxAngleToStopForce = 90.0f;
    engine::WeakRef<DriftZone> activeDriftZone;
    int driftZonePathIndex = 0;
    bool isInDriftZone = false;
    float speedOnPreviousFrame = 0.0f;
    // Shows the pull in debug builds.
    DriftLineDrawerHelper lineDrawerHelper;
    float handBrakeTimer = 0.0f;

    float DriftZone_ForceFactorConstant() const override { return DriftZoneForceFactor; }
    engine::ForceMode driftZone_ForceMode() const { return engine::ForceMode::Acceleration; }

    void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder) override;
    void OnDriftZoneEntered(bool entered, engine::Transform* car, DriftZone* zone);

    // 35 plus the class bonus (E 0, D 7, C 8, B 9, A 10), raised by an opponent's extra ratio.
    static float ZoneForceFactor(Common::CarClass carClass, bool isAI, float extraApplyForceOnDriftRatio);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void SetInitialRigidbodyForDrift() override;
    void CheckForce() override;
    void SetForceFactor() override;
    virtual void GearDown() {}
    void Subscribe() override;
    void Unsubscribe() override;

    // The zone assist of one physics step.
    void ZoneAssist();
    void RestoreRigidbodyDrag();
};

} // namespace Zentavo::InGameSystem
