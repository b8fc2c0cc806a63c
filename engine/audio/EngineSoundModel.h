#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How one car's engine sounds to the synthesiser: the data of an engine-model file (JSON, under
// the folder named by its sample rate, "44100/<name>"). The engine speed the game passes,
// normalised 0..1, spans idleRpm..maxRpm; a four-stroke engine fires cylinders / 2 times per
// revolution, which sets the fundamental. Every field has a default.
struct EngineSoundModel {
    std::string name;
    int sampleRate = 44100;
    int cylinders = 4;
    float idleRpm = 900.0f;
    float maxRpm = 7000.0f;
    // Amplitudes of the firing frequency and its multiples, the fundamental first.
    std::vector<float> harmonics = {1.0f, 0.5f, 0.3f, 0.15f};
    // How much throttle brightens the upper harmonics (0 none, 1 they vanish off throttle).
    float loadBrightness = 0.6f;
    // Loudness off throttle compared with full throttle.
    float offLoadLevel = 0.5f;
    // Combustion noise: its level and its low-pass cutoff as a multiple of the firing frequency.
    float noise = 0.1f;
    float noiseCutoff = 4.0f;
    // Wind and tyre noise: level at speedForFullNoise (km/h) and above.
    float speedNoise = 0.05f;
    float speedForFullNoise = 200.0f;
    // A short dip in loudness at each gear change, in seconds.
    float shiftDipSeconds = 0.1f;
    // Time constant of the parameter smoothing, in seconds, so steps in rpm do not click.
    float smoothingSeconds = 0.03f;

    // Throws std::invalid_argument naming source and the field at fault.
    static EngineSoundModel FromJson(std::string_view json, std::string_view source = {});
    static EngineSoundModel FromBytes(std::span<const std::byte> bytes, std::string_view source = {});
};

} // namespace engine
