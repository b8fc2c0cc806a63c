#pragma once

#include "engine/events/Event.h"
#include "engine/physics/LayerMask.h"
#include "game/vehicle/ai/KARVO_AISteeringController.h"

// The AI layer over the steering layer: throttle and brake from speed, corners, brake zones and
// six obstacle rays, and a speed limit. The rays of all AI cars run in turns, one car per frame,
// and not at all for cars far from the player.
class KARVO_AICarController : public KARVO_AISteeringController {
public:
    KARVO_AICarController() = default;
    KARVO_AICarController(const KARVO_AICarController& other) = default;

    int PlayerCheckPointDifference = 0;
    bool useRaycasts = true;
    int wideRayLength = 20;
    int tightRayLength = 20;
    int sideRayLength = 3;
    engine::LayerMask obstacleLayers = engine::LayerMask(~0);
    float rayInput = 0.0f;
    bool raycasting = false;
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    bool limitSpeed = false;
    float maximumSpeed = 100.0f;
    float maximumSpeedInBrakeZone = 0.0f;
    bool inBrakeZone = false;
    int aiIndex = 0;
    int aiCount = 0;
    bool isRaceOverForThatCar = false;

    void SetAIIndex(int index) { aiIndex = index; }
    int AICount() const { return aiCount; }
    void SetAICount(int count) { aiCount = count; }
    void SetIsRaceOverForThatCar(bool value) { isRaceOverForThatCar = value; }

    // Raised when an AI driver is enabled and when it is disabled.
    static inline engine::Event<KARVO_AICarController*> OnKARVOAISpawned;
    static inline engine::Event<KARVO_AICarController*> OnKARVOAIDestroyed;

    void Awake() override;
    // The AI car starts at waypoint 0 unless its proxy says otherwise.
    void Start() override {}
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The gas for the current speed: inside a brake zone it fades out between 0.9 and 1.9 times
    // the zone's speed, outside it eases off in corners. A zone speed of 0 or below means stop.
    float BrakeZoneGas(float speed) const;
    // Inside a brake zone the brake comes in from the zone's speed and is full at 1.2 times it.
    float BrakeZoneBrake(float speed) const;
    // Whether this car casts its rays in this frame: the AI cars take turns by index.
    bool CastsRaysThisFrame(int frameCount) const;
    // How far above the car's origin the obstacle rays run: the middle of the car's body box (the
    // origin itself for a car without one).
    float RayHeight() const;

protected:
    void FeedController() override;

private:
    void AINavigation();
    void FixedRaycasts();
};
