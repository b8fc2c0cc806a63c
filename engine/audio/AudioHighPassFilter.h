#pragma once

#include "engine/audio/AudioFilter.h"

namespace engine {

// Lets the sound above the cut-off frequency through and quietens what lies below; see AudioFilter.
class AudioHighPassFilter : public AudioFilter {
public:
    AudioHighPassFilter() = default;
    AudioHighPassFilter(const AudioHighPassFilter&) = default;

protected:
    Coefficients Design(float cosW0, float alpha) const override;
};

} // namespace engine
