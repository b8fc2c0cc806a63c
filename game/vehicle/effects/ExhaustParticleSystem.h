#pragma once

#include "engine/core/Behaviour.h"

// The flame emitter of an exhaust: the part of a particle system the exhaust effects drive. It
// plays or stops; `startLifetime` is how long each flame lives, and `configuredLifetime` the value
// the car was authored with. Drawing reads these; nothing else moves them.
class ExhaustParticleSystem : public engine::Behaviour {
public:
    ExhaustParticleSystem() = default;
    ExhaustParticleSystem(const ExhaustParticleSystem& other) = default;

    float configuredLifetime = 0.2f;
    float startLifetime = 0.2f;

    void Play();
    void Stop();
    bool isPlaying() const { return playing; }
    // How many times Play started it from stopped.
    int PlayCount() const { return plays; }

private:
    bool playing = false;
    int plays = 0;
};
