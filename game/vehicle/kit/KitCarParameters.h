#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflect/Describer.h"

// The numbers a kit car built in code is made of, besides its engine's torque and top speed: the
// box body, the wheels at the corners and the engine speeds. A race car template reads them from
// its content file and hands them to the factory as they are, so each lives in one place.
struct KitCarParameters {
    float mass = 1350.0f;
    // The body box, in the car's frame (origin on the ground line between the axles).
    engine::Vector3 bodyCenter{0.0f, 0.75f, 0.0f};
    engine::Vector3 bodySize{1.8f, 0.7f, 4.2f};
    engine::Vector3 centerOfMass{0.0f, 0.45f, 0.0f};

    // Wheel models: their centres sit at these heights and offsets; the colliders are sized from them.
    float wheelRadius = 0.34f;
    float wheelWidth = 0.24f;
    float wheelCenterHeight = 0.42f;
    float halfTrack = 0.78f;
    float frontAxle = 1.3f;
    float rearAxle = -1.3f;

    float minEngineRPM = 1000.0f;
    float maxEngineRPM = 7000.0f;
    float gearShiftUpRPM = 5750.0f;
    float finalRatio = 3.23f;
    bool useNOS = false;
    float NoS = 0.0f;

    static void Describe(engine::reflect::Describer<KitCarParameters>& d);
};
