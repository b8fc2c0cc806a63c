#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/MathTypes.h"

namespace Zentavo::Common {

// A designer's curve kept as an asset so several sounds and effects can share it.
class AnimationCurve_SO final : public engine::DataAsset {
public:
    const engine::AnimationCurve& AnimationCurve() const { return animationCurve; }
    float Evaluate(float time) const { return animationCurve.Evaluate(time); }

    static void Describe(engine::reflect::Describer<AnimationCurve_SO>& d) {
        d.Field("animationCurve", "", &AnimationCurve_SO::animationCurve);
    }

private:
    engine::AnimationCurve animationCurve;
};

} // namespace Zentavo::Common
