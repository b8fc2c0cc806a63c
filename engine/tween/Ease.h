#pragma once

namespace engine {

// Easing curves for tweens: map a linear progress t in [0, 1] to eased progress. Every curve gives 0 at
// t = 0 and 1 at t = 1; Back and Elastic curves overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for t; t outside [0, 1] is clamped.
float EvaluateEase(Ease ease, float t);

} // namespace engine
