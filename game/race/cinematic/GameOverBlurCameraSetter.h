#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Zentavo::InGameSystem {

// The view the game-over screen films the finished car from for its blurred background.
class GameOverBlurCameraSetter : public engine::MonoBehaviour {
public:
    struct Values {
        float fieldOfView = 0.0f;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    GameOverBlurCameraSetter() = default;
    GameOverBlurCameraSetter(const GameOverBlurCameraSetter& other) = default;

    float fov = 20.0f;

    // The field of view and this object's world pose.
    Values GetValues() const;
};

} // namespace Zentavo::InGameSystem
