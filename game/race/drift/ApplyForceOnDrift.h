#pragma once

#include "game/race/drift/ApplyForceOnDrift_StreetRace.h"

namespace engine {
class Collider;
}

namespace Zentavo::InGameSystem {

class CarCheckPointController;

// The drift race's assist: inside drift zones it is the zone assist; outside them a sliding car is
// pushed (as an impulse, scaled by the engine's torque) toward the next drift checkpoint, at a
// point between the checkpoint and the edge of its volume nearest the car when the car steers
// toward that edge.
class ApplyForceOnDrift : public ApplyForceOnDrift_StreetRace {
public:
    static constexpr float maxEngineTorqueToForceMultiplier_Sideways = 2.7f;
    // How far toward the checkpoint's centre the pull point lies, per race type.
    static constexpr float DriftRaceCentreWeight = 0.8f;
    static constexpr float OtherRaceCentreWeight = 0.0f;
    static constexpr float OutsideZoneDrag = 1.0f;

    ApplyForceOnDrift() = default;
    ApplyForceOnDrift(const ApplyForceOnDrift& other) = default;

    // The car's checkpoint follower, for the next drift checkpoint; found on the car when not set.
    engine::WeakRef<CarCheckPointController> carCheckPointController;
    // Set on the car template.
    float outSideDriftZone_driftAngleResetThreshold = 95.0f;
    float outSideDriftZone_autoDriftForceSpeedTreshold = 20.0f;
    float outSideDriftZone_maxAngleToStopForce = 90.0f;
    float outSideDriftZone_ForceFactor = 0.0f;

    void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The pull point toward checkpoint centre C, given Q (the checkpoint volume's point nearest the
    // car), Q's x in the checkpoint's space and the steer input.
    static engine::Vector3 PullPointFor(Common::RaceType raceType, engine::Vector3 checkpointCentre,
                                        engine::Vector3 closestPoint, float closestPointLocalX,
                                        float steerInput);
    // The point of the collider's volume nearest position (boxes and spheres exactly; any other shape
    // answers its centre).
    static engine::Vector3 ClosestPointOn(const engine::Collider& collider, engine::Vector3 position);

protected:
    void CheckForce() override;
    void SetForceFactor() override;
    void CalculateForceAngle(const engine::Collider& checkpoint);
};

} // namespace Zentavo::InGameSystem
