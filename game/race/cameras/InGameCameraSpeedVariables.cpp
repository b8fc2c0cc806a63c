/*
 * Moves a virtual camera's follow offset from its standing place towards a far one as the car
 * speeds up. Init takes the standing offset and builds the y and z curves; LateUpdateInit smooths
 * the speed, reads the curves and writes the offset back.
 */
#include "game/race/cameras/InGameCameraSpeedVariables.h"

#include "engine/camera/CameraFollowOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::InGameSystem {

namespace {

// Two keys smoothed with weight 1 on both sides: an ease between standing and full speed.
engine::AnimationCurve TwoKeyCurve(float standing, float far) {
    engine::Keyframe from(0.0f, standing, 0.0f, 0.0f);
    engine::Keyframe to(InGameCameraSpeedVariables::maxSpeed, far, 0.0f, 0.0f);
    return engine::AnimationCurve({from, to});
}

} // namespace

void InGameCameraSpeedVariables::Init() {
    // The speed variable doubles as the mark that setup is done. Running again would take an
    // offset already moved by speed as the standing one.
    if (playerCarSpeed != nullptr) {
        return;
    }
    if (auto* camera = gameObject()->GetComponent<engine::VirtualCamera>()) {
        activeTransposer = camera->FollowOffset();
    }
    if (const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance()) {
        if (const auto* player = registry->PlayerActiveCarKarvoValuesHolder()) {
            playerCarSpeed = player->speed;
            isDrifting = player->isDrifting;
        }
    }
    const engine::Vector3 standing =
        activeTransposer != nullptr ? activeTransposer->followOffset : followOffset;
    followOffset = standing;
    yOffsetCurve = TwoKeyCurve(standing.y, yFollowOffsetFar);
    zOffsetCurve = TwoKeyCurve(standing.z, zFollowOffsetFar);
}

void InGameCameraSpeedVariables::LateUpdateInit() {
    if (playerCarSpeed == nullptr) {
        return;
    }
    const bool drifting = isDrifting != nullptr && isDrifting->Value;
    // A drift halves the speed the curves see, 120 counting as 60, so the offset eases back
    // towards standing.
    const float target = drifting ? playerCarSpeed->Value * 0.5f : playerCarSpeed->Value;
    processedSpeed = engine::Mathf::Lerp(processedSpeed, target, engine::Time::deltaTime);
    // From maxSpeed on, where the curves end, the last offset written stays in place.
    if (processedSpeed >= maxSpeed) {
        return;
    }
    followOffset.y = yOffsetCurve.Evaluate(processedSpeed);
    followOffset.z = zOffsetCurve.Evaluate(processedSpeed);
    if (activeTransposer != nullptr) {
        activeTransposer->followOffset = followOffset;
    }
}

} // namespace Zentavo::InGameSystem
