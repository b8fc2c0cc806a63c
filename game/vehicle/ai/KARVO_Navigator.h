#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// The steering layer's route finder on the child "Navigator" of an AI car. The tracks' roads are
// open ground without a navigation mesh, so it heads straight for its destination: the velocity it
// wants points from where it sits to the destination at its speed. It never moves itself; the car
// carries it.
class KARVO_Navigator : public engine::Component {
public:
    KARVO_Navigator() = default;
    KARVO_Navigator(const KARVO_Navigator& other) = default;

    float radius = 0.5f;
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float height = 2.0f;
    int avoidancePriority = 50;

    // Open ground counts as walkable everywhere.
    bool isOnNavMesh() const { return true; }

    engine::Vector3 destination() const { return target; }
    void SetDestination(engine::Vector3 value);
    bool hasDestination() const { return targetSet; }

    // Zero without a destination or when standing on it.
    engine::Vector3 desiredVelocity() const;

private:
    engine::Vector3 target = engine::Vector3::zero();
    bool targetSet = false;
};
