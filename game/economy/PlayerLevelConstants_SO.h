#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/MathTypes.h"

namespace Zentavo::Common {

// The experience each player level needs, as a designer's curve over the level number.
class PlayerLevelConstants_SO final : public engine::DataAsset {
public:
    float GetRequiredXPAtLevel(int level) const { return curve.Evaluate(static_cast<float>(level)); }
    const engine::AnimationCurve& Curve() const { return curve; }

    static void Describe(engine::reflect::Describer<PlayerLevelConstants_SO>& d) {
        d.Field("curve", "", &PlayerLevelConstants_SO::curve);
    }

private:
    engine::AnimationCurve curve;
};

} // namespace Zentavo::Common
