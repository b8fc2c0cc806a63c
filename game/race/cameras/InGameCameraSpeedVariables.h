#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
struct CameraFollowOffset;
}

namespace Zentavo::Common {
class BoolVariable;
class FloatVariable;
} // namespace Zentavo::Common

namespace Zentavo::InGameSystem {

// On a race camera: pulls the camera's follow offset from its standing place toward the far
// offsets as the player's car speeds up to maxSpeed (half the speed counts while drifting), with
// the speed smoothed over about a second.
class InGameCameraSpeedVariables : public engine::MonoBehaviour {
public:
    static constexpr float maxSpeed = 120.0f;

    InGameCameraSpeedVariables() = default;
    InGameCameraSpeedVariables(const InGameCameraSpeedVariables& other) = default;

    float yFollowOffsetFar = 2.6f;
    float zFollowOffsetFar = -8.0f;
    engine::AnimationCurve yOffsetCurve;
    engine::AnimationCurve zOffsetCurve;
    Common::FloatVariable* playerCarSpeed = nullptr;
    Common::BoolVariable* isDrifting = nullptr;
    engine::CameraFollowOffset* activeTransposer = nullptr;
    engine::Vector3 followOffset;
    float processedSpeed = 0.0f;

    // Once: takes the camera's follow part and the player's variables and builds the curves.
    void Init();
    void LateUpdateInit();
};

} // namespace Zentavo::InGameSystem
