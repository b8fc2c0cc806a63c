#pragma once

namespace engine {

// A hand-held shake laid over a virtual camera's aim. The gains scale the profile: amplitude in
// degrees of pitch and yaw, frequency in shakes per second. Zero gains leave the aim still.
struct CameraNoise {
    float amplitudeGain = 0.0f;
    float frequencyGain = 0.0f;
    float pitchAmplitude = 0.5f;
    float yawAmplitude = 0.5f;
};

} // namespace engine
