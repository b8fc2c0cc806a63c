#pragma once

#include "engine/audio/AudioFilter.h"

namespace engine {

// Lets the sound below the cut-off frequency through and quietens what lies above; see AudioFilter.
class AudioLowPassFilter : public AudioFilter {
public:
    AudioLowPassFilter() = default;
    AudioLowPassFilter(const AudioLowPassFilter&) = default;

protected:
    Coefficients Design(float cosW0, float alpha) const override;
};

} // namespace engine
