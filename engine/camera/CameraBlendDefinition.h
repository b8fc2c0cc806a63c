#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// How one camera hands over to the next: at once, or over a time with an easing.
struct CameraBlendDefinition {
    enum class Style { Cut, Linear, EaseInOut, EaseIn, EaseOut };

    Style style = Style::EaseInOut;
    float time = 2.0f;

    static CameraBlendDefinition Cut() { return {Style::Cut, 0.0f}; }

    bool IsCut() const { return style == Style::Cut || time <= 0.0f; }

    // The weight of the incoming camera after `elapsed` seconds, 0 to 1.
    float Weight(float elapsed) const {
        if (IsCut()) {
            return 1.0f;
        }
        const float t = Mathf::Clamp01(elapsed / time);
        switch (style) {
        case Style::Linear:
            return t;
        case Style::EaseIn:
            return t * t;
        case Style::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Style::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case Style::Cut:
            break;
        }
        return 1.0f;
    }
};

} // namespace engine
