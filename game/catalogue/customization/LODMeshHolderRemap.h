#pragma once

#include "engine/core/CloneMap.h"
#include "game/foundation/variables/LODMeshHolder.h"

#include <vector>

namespace Zentavo::CarSystem {

// Points the renderers of levels of detail into a copied car model.
inline void RemapLevels(std::vector<Common::LODMeshHolder>& levels, const engine::CloneMap& map) {
    for (Common::LODMeshHolder& level : levels) {
        for (engine::WeakRef<engine::MeshRenderer>& renderer : level.meshRenderers) {
            map.Remap(renderer);
        }
    }
}

} // namespace Zentavo::CarSystem
