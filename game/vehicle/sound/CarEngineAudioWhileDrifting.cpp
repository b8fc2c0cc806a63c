/*
 * Moves a rev value upwards at the current speed and reads the caller's curve at it. When the
 * value reaches its limit, it starts again and the rev counter moves on. A full count swaps short
 * revs for long ones or back, with a new speed and run length.
 */
#include "game/vehicle/sound/CarEngineAudioWhileDrifting.h"

#include "engine/random/Random.h"

namespace Zentavo::Sound::Car {

float CarEngineAudioWhileDrifting::GetRpmForAudio(float deltaTime, const engine::AnimationCurve& curve) {
    revValue += lerpSpeed * deltaTime;
    if (revValue >= data.revLimits.y) {
        revValue = data.revLimits.x;
        // Runs after the reset, because a long rev writes its own start over revValue.
        SetRevCount();
    }
    return curve.Evaluate(revValue);
}

void CarEngineAudioWhileDrifting::SetRevCount() {
    if (revCount < currentMaxRevCount) {
        ++revCount;
        if (revType == RevType::Long) {
            // Within a run, long revs draw a new speed and start each time, while short ones keep
            // the run's speed.
            lerpSpeed = GetLongRevTime();
        }
        return;
    }
    revCount = 0;
    if (revType == RevType::Short) {
        lerpSpeed = GetLongRevTime();
        currentMaxRevCount = WholeNumberIn(data.slowRevCount);
        revType = RevType::Long;
    } else {
        lerpSpeed = engine::Random::Range(data.lerpSpeedThreshold.y, data.lerpSpeedLimits.y);
        currentMaxRevCount = WholeNumberIn(data.fastRevCount);
        revType = RevType::Short;
    }
}

float CarEngineAudioWhileDrifting::GetLongRevTime() {
    // With the defaults a long rev starts between 0.8 * 0.6 = 0.48 and 1.2 * 0.6 = 0.72.
    revValue =
        engine::Random::Range(data.slowMinimumRevAddOn.x, data.slowMinimumRevAddOn.y) * data.revLimits.x;
    return engine::Random::Range(data.lerpSpeedLimits.x, data.lerpSpeedThreshold.x);
}

int CarEngineAudioWhileDrifting::WholeNumberIn(engine::Vector2 range) {
    return engine::Random::Range(static_cast<int>(range.x), static_cast<int>(range.y));
}

} // namespace Zentavo::Sound::Car
