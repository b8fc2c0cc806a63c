#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine {

// One pixel as textures store it: four 8-bit channels.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    // Channels outside 0..1 are clamped, then rounded to the nearest step.
    static Color32 FromColor(Color color) {
        return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    }
    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }

    bool operator==(const Color32&) const = default;

private:
    // Written so a NaN channel gives 0 instead of reaching the rounding.
    static std::uint8_t Channel(float value) {
        if (!(value > 0.0f)) {
            return 0;
        }
        if (value >= 1.0f) {
            return 255;
        }
        return static_cast<std::uint8_t>(Mathf::RoundToInt(value * 255.0f));
    }
};

} // namespace engine
