#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {
class Transform;
}

// One point of a track's AI route, with four lane positions across the road so opponents do not
// queue on one line. The road's sideways direction comes from the checkpoint nearest to the
// waypoint, a child of the scene object "CheckpointHolder".
class KARVO_Waypoint : public engine::MonoBehaviour {
public:
    static constexpr int LaneCount = 4;
    // Sideways offsets of the lanes, metres along the road's right axis.
    static constexpr std::array<float, LaneCount> LaneOffsets = {0.0f, 4.0f, -4.0f, 3.0f};

    std::array<engine::Vector3, LaneCount> targetPositionArray{};

    // Works the lane points out from the nearest checkpoint; without a "CheckpointHolder" (or with
    // an empty one) every lane is the waypoint itself and an error is logged.
    void Init();
    // The child of "CheckpointHolder" nearest to this waypoint (an earlier child wins a tie), or
    // nullptr when there is none.
    engine::Transform* GetNearestStandardCheckpoint() const;
    // Any lane number is taken modulo the lane count, so every opponent of a big field gets a lane.
    engine::Vector3 GetTargetPosition(int lane) const;

    // The lanes are worked out once the track is in place.
    void Start() override;
};
