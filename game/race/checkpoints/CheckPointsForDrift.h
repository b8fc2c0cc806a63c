#pragma once

#include "game/race/checkpoints/CheckPoints_Base.h"

namespace Zentavo::InGameSystem {

// The drift chain: a loop of points the drift assist steers toward.
class CheckPointsForDrift : public CheckPoints_Base {
public:
    CheckPointsForDrift() = default;
    CheckPointsForDrift(const CheckPointsForDrift& other) = default;

    Common::CheckPointType CheckPointType() const override { return Common::CheckPointType::DRIFT_FORCE; }
};

} // namespace Zentavo::InGameSystem
