#pragma once

#include "engine/random/RandomGenerator.h"

// The engine's shared random generator.
//
// One generator for the whole game, as scripts expect: Random::InitState(seed) makes what follows
// repeatable, Random::value() and Random::Range(...) draw from it. It starts as if seeded with 0, so
// a run that never seeds is still repeatable. Code that needs its own repeatable sequence without
// disturbing everybody else's uses a RandomGenerator object; code that must borrow the shared one
// for a seeded stretch saves Random::state() first and gives it back with Random::SetState().
// The exact formulas are in RandomGenerator.h. Main thread only.

namespace engine {

// Static front of the shared generator.
class Random {
public:
    static void InitState(int seed);
    static RandomState state();
    static void SetState(const RandomState& state);

    static float value();
    static float Range(float a, float b);
    static int Range(int a, int b);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

    // The shared generator itself, for code written against a RandomGenerator&.
    static RandomGenerator& Shared();
};

} // namespace engine
