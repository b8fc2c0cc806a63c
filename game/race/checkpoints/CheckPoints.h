#pragma once

#include "game/race/checkpoints/CheckPoints_Base.h"

namespace Zentavo::InGameSystem {

// The standard chain: race progress, reset places and wrong-way detection.
class CheckPoints : public CheckPoints_Base {
public:
    CheckPoints() = default;
    CheckPoints(const CheckPoints& other) = default;

    Common::CheckPointType CheckPointType() const override {
        return Common::CheckPointType::STANDARD_CHECKPOINT;
    }
};

} // namespace Zentavo::InGameSystem
