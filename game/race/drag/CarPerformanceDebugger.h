#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::InGameSystem {

// Marks a drag race scene for tuning runs: in a debug build the drag race runs on automatic gears
// without the shift judge.
class CarPerformanceDebugger : public engine::MonoBehaviour {
public:
    CarPerformanceDebugger() = default;
    CarPerformanceDebugger(const CarPerformanceDebugger& other) = default;
};

} // namespace Zentavo::InGameSystem
