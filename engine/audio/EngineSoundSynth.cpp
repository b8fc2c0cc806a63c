/*
 * Synthesises an engine's sound sample by sample. The setters store limited target values, and a
 * gear change also starts a dip in loudness. Render works out the filter coefficients for a block
 * and calls NextSample for each frame, which glides the current values towards the targets and
 * combines a harmonic tone with combustion and wind noise. Phase, filter memory and noise state
 * carry over from block to block, so the sound runs on without a break.
 */
#include "engine/audio/EngineSoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kWindCutoffHz = 400.0f;

// Gives the share of the remaining gap a one-pole low-pass closes per sample: 400 Hz at 44100 Hz
// gives about 0.055. The cutoff is held below half the sample rate.
float OnePoleCoefficient(float cutoffHz, int sampleRate) {
    const float nyquistSafe = std::min(cutoffHz, 0.45f * static_cast<float>(sampleRate));
    return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * nyquistSafe / static_cast<float>(sampleRate));
}

} // namespace

EngineSoundSynth::EngineSoundSynth(EngineSoundModel model) : engineModel(std::move(model)) {
    harmonicSum = 0.0f;
    for (float amplitude : engineModel.harmonics) {
        harmonicSum += amplitude;
    }
    // The tone is divided by this sum, so the floor avoids 0 / 0 when every amplitude is zero.
    harmonicSum = std::max(harmonicSum, 1e-6f);
}

void EngineSoundSynth::SetThrottle(float throttle) {
    target.throttle = std::clamp(throttle, 0.0f, 1.0f);
}

void EngineSoundSynth::SetRpm(float normalizedRpm) {
    target.rpm = std::clamp(normalizedRpm, 0.0f, 1.0f);
}

void EngineSoundSynth::SetGear(int gear) {
    // The same gear may be sent every frame without effect. A new gear during a dip starts the dip
    // again at full length.
    if (gear != currentGear) {
        currentGear = gear;
        dipRemaining = engineModel.shiftDipSeconds;
    }
}

void EngineSoundSynth::SetSpeed(float kilometresPerHour) {
    // Reversing makes as much wind as driving forwards: -50 counts as 50.
    target.speed = std::max(0.0f, std::fabs(kilometresPerHour));
}

void EngineSoundSynth::SetVolume(float volume) {
    target.volume = std::max(0.0f, volume);
}

void EngineSoundSynth::SetPitch(float pitch) {
    target.pitch = std::max(0.0f, pitch);
}

// With the default model and pitch 1, rpm 0 gives 900 / 60 * 4 * 0.5 = 30 Hz and rpm 1 gives about
// 233 Hz.
float EngineSoundSynth::FrequencyOf(const Settings& settings) const {
    const float rpm = engineModel.idleRpm + (engineModel.maxRpm - engineModel.idleRpm) * settings.rpm;
    return rpm / 60.0f * static_cast<float>(engineModel.cylinders) * 0.5f * settings.pitch;
}

float EngineSoundSynth::firingFrequency() const {
    // Uses the targets, so a new rpm shows here before the sound has glided to it.
    return FrequencyOf(target);
}

void EngineSoundSynth::Render(std::span<float> interleaved, int channels, int sampleRate) {
    if (channels <= 0 || sampleRate <= 0) {
        return;
    }
    // The first block starts at the targets; otherwise the engine would be heard sliding up from
    // the initial settings.
    if (!primed) {
        current = target;
        primed = true;
    }
    // The filters' cutoffs move with the engine far slower than a block lasts, so they are worked
    // out once per block rather than once per sample.
    BlockCoefficients coefficients;
    const float rate = static_cast<float>(sampleRate);
    // At 0.03 s and 44100 Hz, about 63% of a step is covered after 1323 samples. Zero smoothing
    // jumps at once and avoids dividing by zero.
    coefficients.glide = engineModel.smoothingSeconds > 0.0f
                             ? 1.0f - std::exp(-1.0f / (engineModel.smoothingSeconds * rate))
                             : 1.0f;
    coefficients.combustion = OnePoleCoefficient(engineModel.noiseCutoff * FrequencyOf(current), sampleRate);
    coefficients.wind = OnePoleCoefficient(kWindCutoffHz, sampleRate);
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float sample = NextSample(sampleRate, coefficients);
        for (int channel = 0; channel < channels; ++channel) {
            interleaved[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] =
                sample;
        }
    }
}

float EngineSoundSynth::NextSample(int sampleRate, const BlockCoefficients& coefficients) {
    const float rate = static_cast<float>(sampleRate);
    const float glide = coefficients.glide;
    current.throttle += (target.throttle - current.throttle) * glide;
    current.rpm += (target.rpm - current.rpm) * glide;
    current.speed += (target.speed - current.speed) * glide;
    current.volume += (target.volume - current.volume) * glide;
    current.pitch += (target.pitch - current.pitch) * glide;

    const float fundamental = FrequencyOf(current);
    // Adding up phase keeps the wave continuous while the frequency changes, and wrapping it to
    // 0..1 keeps its precision over a long run.
    phase += static_cast<double>(fundamental) / static_cast<double>(rate);
    phase -= std::floor(phase);

    // Upper harmonics carry the bark of an engine under load; off throttle it goes dull.
    const float brightness = 1.0f - engineModel.loadBrightness * (1.0f - current.throttle);
    // sin(k x) for every harmonic from one sine and one cosine: sin((k+1)x) = 2 cos x sin(kx) - sin((k-1)x).
    const double angle = 2.0 * std::numbers::pi * phase;
    const double twiceCos = 2.0 * std::cos(angle);
    // This is sin(0x), which the recurrence needs beside sin(x) to reach sin(2x).
    double previous = 0.0;
    double sine = std::sin(angle);
    float tone = 0.0f;
    for (std::size_t k = 0; k < engineModel.harmonics.size(); ++k) {
        const float multiple = static_cast<float>(k + 1);
        // A harmonic at or above half the sample rate would fold back as a false lower tone. Those
        // after it are higher still, so the loop can end.
        if (fundamental * multiple >= 0.5f * rate) {
            break;
        }
        // The fundamental keeps its full weight; with the default loadBrightness of 0.6 the others
        // fall to 0.4 at zero throttle.
        const float weight = k == 0 ? 1.0f : brightness;
        tone += engineModel.harmonics[k] * weight * static_cast<float>(sine);
        const double next = twiceCos * sine - previous;
        previous = sine;
        sine = next;
    }
    tone /= harmonicSum;

    combustionNoise += (WhiteNoise() - combustionNoise) * coefficients.combustion;
    windNoise += (WhiteNoise() - windNoise) * coefficients.wind;

    const float load = engineModel.offLoadLevel + (1.0f - engineModel.offLoadLevel) * current.throttle;
    const float noiseLevel = engineModel.noise * (0.3f + 0.7f * current.throttle);
    const float wind = engineModel.speedNoise * std::min(1.0f, current.speed / engineModel.speedForFullNoise);

    float dip = 1.0f;
    if (dipRemaining > 0.0f && engineModel.shiftDipSeconds > 0.0f) {
        // Loudness drops to 0.3 at the gear change, is back at 0.65 halfway through and reaches 1
        // at the end.
        dip = 1.0f - 0.7f * (dipRemaining / engineModel.shiftDipSeconds);
        dipRemaining = std::max(0.0f, dipRemaining - 1.0f / rate);
    }

    // Wind stays outside the dip and the load factor, since it depends on road speed and not on
    // the engine.
    const float mixed =
        current.volume * (dip * load * (tone + noiseLevel * combustionNoise) + wind * windNoise);
    return std::clamp(mixed, -1.0f, 1.0f);
}

// A xorshift generator: its state must not be zero, because zero would map to itself and the noise
// would stick at -1.
float EngineSoundSynth::WhiteNoise() {
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    return static_cast<float>(noiseState) / 2147483648.0f - 1.0f;
}

} // namespace engine
