#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

// The four words of xorshift128 state; saving and restoring them replays a sequence exactly.
struct RandomState {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    std::uint32_t w = 0;

    bool operator==(const RandomState&) const = default;
};

// A pseudo-random generator whose sequences are the same on every machine and build.
//
// The algorithm, fixed because saved games, replays and tests depend on it (all arithmetic in
// uint32, wrapping):
//   seed s:      x = s, y = x * 1812433253 + 1, z = y * 1812433253 + 1, w = z * 1812433253 + 1
//   next():      t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8); return w
//   value():     (next() & 0x7FFFFF) / 8388607.0f                       in [0, 1], both ends reachable
//   Range(float a, float b): v = value(); v == 0 gives a, v == 1 gives b, otherwise a + (b - a) * v,
//                kept inside [min(a, b), max(a, b)] against rounding; a > b is allowed
//   Range(int a, int b):     b > a: a + next() % (b - a), the span taken as uint32 so no int
//                overflows; b <= a: a, and no number is drawn
//   insideUnitCircle:  (Range(-1, 1), Range(-1, 1)) drawn again until x*x + y*y <= 1
//   insideUnitSphere:  (Range(-1, 1) x3) drawn again until the squared length is <= 1
//   onUnitSphere:      insideUnitSphere drawn again until the squared length is >= 1e-6, divided by
//                      its length
//   rotation:          (x, y, z, w) = Range(-1, 1) x4 drawn again until the squared length is in
//                      [1e-6, 1], divided by its length: a uniform rotation
// Only + - * / and sqrt are used after value(), so no libm differences reach the results.
class RandomGenerator {
public:
    explicit RandomGenerator(int seed = 0) { InitState(seed); }
    explicit RandomGenerator(const RandomState& state) : current(state) {}

    void InitState(int seed);
    const RandomState& state() const { return current; }
    void SetState(const RandomState& state) { current = state; }

    std::uint32_t NextUInt();
    float value();
    float Range(float a, float b);
    int Range(int a, int b);
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Quaternion rotation();

    static RandomState StateForSeed(int seed);

private:
    RandomState current;
};

} // namespace engine
