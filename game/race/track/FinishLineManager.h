#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::InGameSystem {

// Marks the finish line's own objects in a track scene.
class FinishLineManager : public engine::MonoBehaviour {
public:
    FinishLineManager() = default;
    FinishLineManager(const FinishLineManager& other) = default;
};

} // namespace Zentavo::InGameSystem
