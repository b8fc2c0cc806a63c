/*
 * Forwards the static calls to one shared generator, so each draw or reseed affects all users of
 * it. Beside it sits the launch seed with its count of reseeds, which decides whether a clock
 * reseed reads the clock at all.
 */
#include "engine/random/Random.h"

#include "engine/clock/Clock.h"

#include <cstdint>

namespace engine {

namespace {

struct LaunchSeed {
    std::optional<int> seed;
    std::uint32_t reseeds = 0;
};

LaunchSeed& Launch() {
    static LaunchSeed launch;
    return launch;
}

// Spreads the launch seed and the reseed count over all 32 bits, so neighbouring counts give
// unrelated seeds.
int MixedSeed(int seed, std::uint32_t count) {
    // The seed fills the upper half and the count the lower, so different pairs never start equal:
    // seed 1 with count 0 gives 2^32, seed 0 with count 1 gives 1.
    std::uint64_t mixed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 32) | count;
    mixed += 0x9e3779b97f4a7c15ull;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
    mixed ^= mixed >> 31;
    return static_cast<int>(static_cast<std::uint32_t>(mixed));
}

} // namespace

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(0);
    return shared;
}

void Random::InitState(int seed) {
    Shared().InitState(seed);
}
void Random::InitStateFromClock() {
    LaunchSeed& launch = Launch();
    if (launch.seed) {
        // The count is used before it grows, so the first reseed mixes in 0 and the second 1. A
        // direct InitState leaves it unchanged.
        InitState(MixedSeed(*launch.seed, launch.reseeds++));
        return;
    }
    const DateTime localNow = Clock::NowUtc() + Clock::LocalOffsetNow();
    // The low bits of the ticks change fastest, so they are the ones kept.
    InitState(static_cast<int>(static_cast<std::uint32_t>(localNow.Ticks())));
}

void Random::SetLaunchSeed(std::optional<int> seed) {
    Launch() = LaunchSeed{seed, 0};
}

std::optional<int> Random::launchSeed() {
    return Launch().seed;
}

RandomState Random::state() {
    return Shared().state();
}
void Random::SetState(const RandomState& state) {
    Shared().SetState(state);
}
float Random::value() {
    return Shared().value();
}
float Random::Range(float a, float b) {
    return Shared().Range(a, b);
}
int Random::Range(int a, int b) {
    return Shared().Range(a, b);
}
Vector2 Random::insideUnitCircle() {
    return Shared().insideUnitCircle();
}
Vector3 Random::insideUnitSphere() {
    return Shared().insideUnitSphere();
}
Vector3 Random::onUnitSphere() {
    return Shared().onUnitSphere();
}
Quaternion Random::rotation() {
    return Shared().rotation();
}

} // namespace engine
