#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {

class DriftZonePath;

// A drift zone: a trigger volume laid along a corner, with one or more guide paths through it.
// The zone drift assist asks it for the path nearest the car and for a point to pull toward,
// ten samples ahead of the car on that path. A zone without paths (or a path without points)
// answers the zone's own position, so a badly made zone pulls toward its middle instead of failing.
class DriftZone : public engine::MonoBehaviour {
public:
    static constexpr std::string_view Tag = "DriftZoneForStreetRace";
    // How many samples ahead of the closest one the pull point lies.
    static constexpr int PullPointLookAhead = 10;

    DriftZone() = default;
    DriftZone(const DriftZone& other) = default;

    engine::Vector3 PointOffset;
    engine::WeakRef<engine::Collider> _collider;
    std::vector<engine::WeakRef<DriftZonePath>> paths;
    // Above this kit speed the engine brakes in the zone.
    float engineBrakeSpeedLimit = 150.0f;
    bool useHandBrakeInZone = false;

    bool UseHandBrakeInZone() const { return useHandBrakeInZone; }
    float EngineBrakeSpeedLimit() const { return engineBrakeSpeedLimit; }

    // The path whose closest point lies nearest the car; the earlier path on ties, 0 without paths.
    int FindBestPath(const engine::Transform& car) const;
    // The stored point nearest position (the first on ties); 0 on a path of fewer than 2 points.
    int GetClosestPointIndex(int pathIndex, engine::Vector3 position) const;
    // The point PullPointLookAhead samples past the closest one, capped at the path's last point.
    engine::Vector3 GetTargetPullPoint(int pathIndex, engine::Vector3 position) const;
    // Switches the zone's trigger on or off.
    void SetEnable(bool value);
    bool IsEnabled() const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    const std::vector<engine::Vector3>* PointsOf(int pathIndex) const;
};

} // namespace Zentavo::InGameSystem
