#pragma once

#include "engine/audio/AudioGenerator.h"
#include "engine/audio/EngineSoundModel.h"

#include <cstdint>
#include <vector>

namespace engine {

// The engine-sound synthesiser: a few harmonics of the firing frequency plus low-passed
// combustion noise, brighter and louder under throttle, with wind noise that grows with speed
// and a short dip at each gear change. The game sets throttle and normalised rpm (both kept
// within 0..1), gear, speed (km/h), volume and pitch every frame; the values glide to their new
// settings over the model's smoothing time so the sound never clicks. The noise comes from the
// synth's own seeded generator, so the same calls always give the same samples.
class EngineSoundSynth : public AudioGenerator {
public:
    explicit EngineSoundSynth(EngineSoundModel model);

    const EngineSoundModel& model() const { return engineModel; }

    void SetThrottle(float throttle);
    void SetRpm(float normalizedRpm);
    void SetGear(int gear);
    void SetSpeed(float kilometresPerHour);
    void SetVolume(float volume);
    void SetPitch(float pitch);

    float throttle() const { return target.throttle; }
    float rpm() const { return target.rpm; }
    int gear() const { return currentGear; }
    float speed() const { return target.speed; }
    float volume() const { return target.volume; }
    float pitch() const { return target.pitch; }

    // The fundamental the settings ask for, in Hz.
    float firingFrequency() const;

    void Render(std::span<float> interleaved, int channels, int sampleRate) override;

private:
    struct Settings {
        float throttle = 0.0f;
        float rpm = 0.0f;
        float speed = 0.0f;
        float volume = 1.0f;
        float pitch = 1.0f;
    };

    // What stays the same over one rendered block: the smoothing step and the noise filters.
    struct BlockCoefficients {
        float glide = 1.0f;
        float combustion = 1.0f;
        float wind = 1.0f;
    };
    float NextSample(int sampleRate, const BlockCoefficients& coefficients);
    float WhiteNoise();
    float FrequencyOf(const Settings& settings) const;

    EngineSoundModel engineModel;
    Settings target;
    Settings current;
    bool primed = false;
    int currentGear = 0;
    float dipRemaining = 0.0f;
    double phase = 0.0;
    float combustionNoise = 0.0f;
    float windNoise = 0.0f;
    std::uint32_t noiseState = 0x9E3779B9u;
    float harmonicSum = 1.0f;
};

} // namespace engine
