/*
 * Produces the random sequence and shapes it into floats, ints, vectors and rotations. NextUInt
 * alone advances the state; the shapes are built on value() and draw again until a point fits, so
 * they use up a varying amount of the sequence. Changing the number or order of draws changes what
 * follows from a given seed.
 */
#include "engine/random/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint32_t SeedMultiplier = 1812433253u;

} // namespace

RandomState RandomGenerator::StateForSeed(int seed) {
    RandomState s;
    s.x = static_cast<std::uint32_t>(seed);
    // The added 1 keeps seed 0 from giving four zero words, a state that would yield zeros
    // forever: x = 0 leads to y = 1.
    s.y = s.x * SeedMultiplier + 1u;
    s.z = s.y * SeedMultiplier + 1u;
    s.w = s.z * SeedMultiplier + 1u;
    return s;
}

void RandomGenerator::InitState(int seed) {
    current = StateForSeed(seed);
}

std::uint32_t RandomGenerator::NextUInt() {
    // Taken before x is overwritten by the shift of the words below.
    const std::uint32_t t = current.x ^ (current.x << 11);
    current.x = current.y;
    current.y = current.z;
    current.z = current.w;
    current.w = current.w ^ (current.w >> 19) ^ t ^ (t >> 8);
    return current.w;
}

float RandomGenerator::value() {
    // 23 bits fit a float exactly, and the divisor equals the mask, so the largest draw gives
    // exactly 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float RandomGenerator::Range(float a, float b) {
    const float v = value();
    if (v == 0.0f) {
        return a;
    }
    if (v == 1.0f) {
        return b;
    }
    const float drawn = a + (b - a) * v;
    // a may be greater than b, so the bounds are sorted first; clamp requires low <= high.
    return std::clamp(drawn, std::min(a, b), std::max(a, b));
}

int RandomGenerator::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    // Wrapping subtraction gives the true distance even across zero: a = -3, b = 4 gives 7, and a
    // draw of 10 then returns -3 + 3 = 0.
    const std::uint32_t span = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a);
    return static_cast<int>(static_cast<std::int64_t>(a) + NextUInt() % span);
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) {
            return {x, y};
        }
    }
}

Vector3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) {
            return {x, y, z};
        }
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float squared = p.x * p.x + p.y * p.y + p.z * p.z;
        // Near the centre the length is too small to divide by reliably.
        if (squared >= 1e-6f) {
            const float length = std::sqrt(squared);
            return {p.x / length, p.y / length, p.z / length};
        }
    }
}

Quaternion RandomGenerator::rotation() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float w = Range(-1.0f, 1.0f);
        const float squared = x * x + y * y + z * z + w * w;
        // The upper bound cuts off the corners of the cube, which would otherwise favour some
        // directions.
        if (squared >= 1e-6f && squared <= 1.0f) {
            const float length = std::sqrt(squared);
            return Quaternion(x / length, y / length, z / length, w / length);
        }
    }
}

} // namespace engine
