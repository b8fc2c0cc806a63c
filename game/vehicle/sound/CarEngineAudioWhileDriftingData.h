#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/Describer.h"

namespace Zentavo::Sound::Car {

// The revving pattern a car's engine plays while it drifts hard: runs of quick short revs and of
// slower long ones. Each pair is (x, y).
struct CarEngineAudioWhileDriftingData {
    // A rev sweeps the curve input up to y and restarts at x.
    engine::Vector2 revLimits{0.6f, 1.0f};
    // A long rev starts at x..y times revLimits.x.
    engine::Vector2 slowMinimumRevAddOn{0.8f, 1.2f};
    // x: slowest long-rev speed; y: fastest short-rev speed.
    engine::Vector2 lerpSpeedLimits{0.5f, 3.0f};
    // x: fastest long-rev speed; y: slowest short-rev speed.
    engine::Vector2 lerpSpeedThreshold{1.0f, 2.0f};
    // Run lengths, x included and y excluded.
    engine::Vector2 fastRevCount{3.0f, 7.0f};
    engine::Vector2 slowRevCount{1.0f, 3.0f};
    engine::Vector2 DynamicLerpRange{0.0f, 3.0f};

    static void Describe(engine::reflect::Describer<CarEngineAudioWhileDriftingData>& d);
};

} // namespace Zentavo::Sound::Car
