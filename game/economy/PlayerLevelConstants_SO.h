#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/MathTypes.h"

#include <optional>

namespace Zentavo::Common {

// The experience each player level needs, as a designer's curve over the level number. The season
// pass climbs its own levels on the same curve, starting at level 0, so the curve must give a
// positive requirement at every level from 0 up; a level where it does not is never left.
class PlayerLevelConstants_SO final : public engine::DataAsset {
public:
    float GetRequiredXPAtLevel(int level) const { return curve.Evaluate(static_cast<float>(level)); }
    const engine::AnimationCurve& Curve() const { return curve; }

    // The first level from 0 up whose requirement is not positive, or none. Past its last key the
    // curve holds its last value, so the levels up to the last key tell it all.
    std::optional<int> FirstLevelWithoutRequirement() const;

    // Reports a curve that would leave some level without a requirement.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<PlayerLevelConstants_SO>& d) {
        d.Field("curve", "", &PlayerLevelConstants_SO::curve);
    }

private:
    engine::AnimationCurve curve;
};

} // namespace Zentavo::Common

// Defined with the economy's asset types; declared here so no member table makes its own.
template <>
const engine::reflect::TypeInfo& engine::reflect::TypeOf<Zentavo::Common::PlayerLevelConstants_SO*>();
