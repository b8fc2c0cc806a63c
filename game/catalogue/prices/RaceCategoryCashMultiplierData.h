#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/MathTypes.h"

namespace Zentavo::CarSystem {

// How the cash reward of one race category grows with the race's stage.
class RaceCategoryCashMultiplierData {
public:
    // x is the race stage (1 for the first race of a list).
    engine::AnimationCurve WinMultiplierCurve;
    // Kept with the tables for the designers; losses pay the cash constants' loseCashRatio instead.
    float LoseMultiplier = 0.0f;

    float GetMultiplierAtStage(int stage) const {
        return WinMultiplierCurve.Evaluate(static_cast<float>(stage));
    }
    // The sum over the stages 1 to lastStage; 0 when lastStage is below 1.
    float GetMultiplierCumulative(int lastStage) const;

    static void Describe(engine::reflect::Describer<RaceCategoryCashMultiplierData>& d);
};

} // namespace Zentavo::CarSystem
