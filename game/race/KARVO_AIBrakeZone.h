#pragma once

#include "engine/core/Component.h"

// A trigger volume of a track, tagged "BrakeZone", where cars slow to its target speed: the cars'
// checkpoint controllers announce entering and leaving it with this speed.
class KARVO_AIBrakeZone : public engine::Component {
public:
    KARVO_AIBrakeZone() = default;
    KARVO_AIBrakeZone(const KARVO_AIBrakeZone& other) = default;

    // km/h.
    float targetSpeed = 50.0f;
};
