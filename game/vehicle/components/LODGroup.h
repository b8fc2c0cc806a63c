#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Bounds.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

namespace Zentavo::InGameSystem {

// One level of detail: the renderers it shows, down to the screen height (a share of the screen)
// below which the next level takes over.
struct LOD {
    float screenRelativeTransitionHeight = 0.0f;
    std::vector<engine::WeakRef<engine::MeshRenderer>> renderers;
};

// The levels of detail of a car part (a wheel): which renderers show at which size on screen. The
// group's bounds hold every renderer of every level.
class LODGroup : public engine::Component {
public:
    LODGroup() = default;
    LODGroup(const LODGroup& other) = default;

    void SetLODs(std::vector<LOD> levels) { lods = std::move(levels); }
    const std::vector<LOD>& GetLODs() const { return lods; }
    int lodCount() const { return static_cast<int>(lods.size()); }

    // World bounds of the levels' renderers; a point at the group's position when there are none.
    void RecalculateBounds();
    const engine::Bounds& bounds() const { return groupBounds; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<LOD> lods;
    engine::Bounds groupBounds;
};

} // namespace Zentavo::InGameSystem
