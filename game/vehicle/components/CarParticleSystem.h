#pragma once

#include "engine/core/Behaviour.h"

namespace Zentavo::InGameSystem {

// A car's particle effect as the car's components and settings switch it: whether it plays,
// whether it emits and how many particles a second or a metre. The renderer draws what it is told here.
class CarParticleSystem : public engine::Behaviour {
public:
    CarParticleSystem() = default;
    CarParticleSystem(const CarParticleSystem& other) = default;

    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    // Particles per metre the emitter travels.
    float rateOverDistance = 0.0f;
    // The most particles alive at once; below 1 nothing shows.
    int maxParticles = 1000;

    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool isPlaying() const { return playing; }

private:
    bool playing = false;
};

} // namespace Zentavo::InGameSystem
