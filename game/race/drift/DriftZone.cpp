/*
 * Finds the guide path nearest a car and a point further along it to pull toward, using the world
 * points stored in the paths. The index from FindBestPath can be passed to GetTargetPullPoint,
 * which looks ahead from the result of GetClosestPointIndex. Point lookups go through PointsOf, so
 * a bad index and a lost path are handled in one place.
 */
#include "game/race/drift/DriftZone.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/race/drift/DriftZonePath.h"

#include <algorithm>

namespace Zentavo::InGameSystem {

// Returns null for an index out of range or a path reference that resolves to nothing. The points
// stay owned by the path.
const std::vector<engine::Vector3>* DriftZone::PointsOf(int pathIndex) const {
    if (pathIndex < 0 || static_cast<std::size_t>(pathIndex) >= paths.size()) {
        return nullptr;
    }
    const DriftZonePath* path = paths[static_cast<std::size_t>(pathIndex)].get();
    return path != nullptr ? &path->WorldPoints() : nullptr;
}

int DriftZone::GetClosestPointIndex(int pathIndex, engine::Vector3 position) const {
    const std::vector<engine::Vector3>* points = PointsOf(pathIndex);
    if (points == nullptr || points->size() < 2) {
        return 0;
    }
    int best = 0;
    // Squared distances order the same way as true ones and save the square root.
    float bestDistance = ((*points)[0] - position).sqrMagnitude();
    for (std::size_t i = 1; i < points->size(); ++i) {
        const float distance = ((*points)[i] - position).sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int DriftZone::FindBestPath(const engine::Transform& car) const {
    const engine::Vector3 position = car.position();
    int best = 0;
    float bestDistance = 0.0f;
    bool found = false;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::vector<engine::Vector3>* points = PointsOf(static_cast<int>(i));
        // Skipped before the lookup below, because GetClosestPointIndex answers 0 for a path
        // without points too, and indexing with that would run past the end.
        if (points == nullptr || points->empty()) {
            continue;
        }
        const int closest = GetClosestPointIndex(static_cast<int>(i), position);
        const float distance = ((*points)[static_cast<std::size_t>(closest)] - position).sqrMagnitude();
        if (!found || distance < bestDistance) {
            found = true;
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

engine::Vector3 DriftZone::GetTargetPullPoint(int pathIndex, engine::Vector3 position) const {
    const std::vector<engine::Vector3>* points = PointsOf(pathIndex);
    if (points == nullptr || points->empty()) {
        const engine::Transform* own = transform();
        return own != nullptr ? own->position() : position;
    }
    // With 12 points and the closest at 5, 5 + 10 is cut to index 11. A one-point path gives index
    // 0.
    const std::size_t target =
        std::min(static_cast<std::size_t>(GetClosestPointIndex(pathIndex, position) + PullPointLookAhead),
                 points->size() - 1);
    return (*points)[target];
}

void DriftZone::SetEnable(bool value) {
    if (engine::Collider* collider = _collider.get()) {
        collider->SetEnabled(value);
    }
}

bool DriftZone::IsEnabled() const {
    const engine::Collider* collider = _collider.get();
    return collider != nullptr && collider->enabled();
}

void DriftZone::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_collider);
    for (auto& path : paths) {
        map.Remap(path);
    }
}

} // namespace Zentavo::InGameSystem
