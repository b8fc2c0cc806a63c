#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {

// The road guide's path on a track. In the game it only moves its direct children onto the
// layer rays ignore (2) when it is created, so the guide never blocks a checkpoint ray.
class DrawRoadPath : public engine::MonoBehaviour {
public:
    static constexpr int IgnoreRaycastLayer = 2;

    // A stretch of the road between two path points.
    struct Section {
        engine::Vector3 start;
        engine::Vector3 end;
    };

    DrawRoadPath() = default;
    DrawRoadPath(const DrawRoadPath& other) = default;

    std::vector<engine::WeakRef<engine::Transform>> PathList;
    engine::LayerMask obstacleLayers{~0};
    float TotalRoadLength = 0.0f;
    float Spacing = 5.0f;
    int ColliderCount = 0;
    bool isSet = false;
    std::vector<engine::Vector3> PointList;
    std::vector<Section> Sections;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
