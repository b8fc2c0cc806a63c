/*
 * Works out one target point per lane for a waypoint and hands them out by lane number. Start runs
 * Init, which takes the sideways axis from the nearest checkpoint and fills the array;
 * GetTargetPosition only reads that array, so Init has to come first.
 */
#include "game/vehicle/ai/KARVO_Waypoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace {

constexpr const char* CheckpointHolderName = "CheckpointHolder";

} // namespace

void KARVO_Waypoint::Init() {
    const engine::Vector3 position = transform()->position();
    const engine::Transform* checkpoint = GetNearestStandardCheckpoint();
    if (checkpoint == nullptr) {
        engine::Debug::LogError(gameObject()->name +
                                ": no \"CheckpointHolder\" with checkpoints in the scene, "
                                "every lane follows the waypoint itself");
        targetPositionArray.fill(position);
        return;
    }
    const engine::Vector3 right = checkpoint->right();
    // The offsets start at the waypoint, not at the checkpoint, which lends only its direction:
    // lane 1 lies 4 m to the right and lane 2 lies 4 m to the left.
    for (int lane = 0; lane < LaneCount; ++lane) {
        targetPositionArray[static_cast<std::size_t>(lane)] =
            position + right * LaneOffsets[static_cast<std::size_t>(lane)];
    }
}

engine::Transform* KARVO_Waypoint::GetNearestStandardCheckpoint() const {
    const engine::GameObject* holder = engine::GameObject::Find(CheckpointHolderName);
    if (holder == nullptr || holder->transform()->childCount() == 0) {
        return nullptr;
    }
    const engine::Transform& holderTransform = *holder->transform();
    const engine::Vector3 position = transform()->position();
    engine::Transform* nearest = holderTransform.GetChild(0);
    float nearestDistance = (nearest->position() - position).sqrMagnitude();
    for (int index = 1; index < holderTransform.childCount(); ++index) {
        engine::Transform* candidate = holderTransform.GetChild(index);
        const float distance = (candidate->position() - position).sqrMagnitude();
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

engine::Vector3 KARVO_Waypoint::GetTargetPosition(int lane) const {
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second modulo: lane 5 gives 1 and lane -1 gives 3, both valid indices.
    const int wrapped = ((lane % LaneCount) + LaneCount) % LaneCount;
    return targetPositionArray[static_cast<std::size_t>(wrapped)];
}

void KARVO_Waypoint::Start() {
    Init();
}
