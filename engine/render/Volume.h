#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/VolumeProfile.h"

namespace engine {

// Applies a post-processing profile: to every camera when global, else to cameras inside its
// object's colliders. The profile is a data asset and is shared, not owned.
class Volume final : public Behaviour {
public:
    bool isGlobal = false;
    float weight = 1.0f;
    float priority = 0.0f;
    VolumeProfile* sharedProfile = nullptr;
};

} // namespace engine
