#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace Zentavo::Common {

// The renderers of one level of detail of a car part, switched together by the customization appliers.
struct LODMeshHolder {
    std::vector<engine::WeakRef<engine::MeshRenderer>> meshRenderers;

    const std::vector<engine::WeakRef<engine::MeshRenderer>>& MeshRenderers() const { return meshRenderers; }
};

} // namespace Zentavo::Common
