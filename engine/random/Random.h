#pragma once

#include "engine/random/RandomGenerator.h"

#include <optional>

// The engine's shared random generator.
//
// One generator for the whole game, as scripts expect: Random::InitState(seed) makes what follows
// repeatable, Random::value() and Random::Range(...) draw from it. It starts as if seeded with 0, so
// a run that never seeds is still repeatable. Code that needs its own repeatable sequence without
// disturbing everybody else's uses a RandomGenerator object; code that must borrow the shared one
// for a seeded stretch saves Random::state() first and gives it back with Random::SetState().
// The exact formulas are in RandomGenerator.h. Main thread only.
//
// Code that wants fresh numbers again after a seeded stretch reseeds from the clock with
// Random::InitStateFromClock(). A game launched with a seed (SetLaunchSeed) stays repeatable
// through those reseeds: each takes its value from the launch seed and how many reseeds came before.

namespace engine {

// Static front of the shared generator.
class Random {
public:
    static void InitState(int seed);
    // Seeds from the clock's local time (the low 32 bits of its ticks), or under a launch seed from
    // that seed and the number of these reseeds since it was set.
    static void InitStateFromClock();
    // The seed the game was launched with, or nullopt for none; setting it restarts the count.
    static void SetLaunchSeed(std::optional<int> seed);
    static std::optional<int> launchSeed();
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
