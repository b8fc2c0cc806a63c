#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace engine {

// The state machine behind a state-driven camera: one named state at a time, switched by the
// scene. Cross-fades change the state at once; how the cameras blend is the rig's business.
class CameraStateAnimator : public Behaviour {
public:
    CameraStateAnimator() = default;
    CameraStateAnimator(const CameraStateAnimator& other) = default;

    void Play(std::string_view stateName);
    void CrossFade(std::string_view stateName, float transitionSeconds);

    const std::string& CurrentStateName() const { return currentState; }
    bool IsInState(std::string_view stateName) const { return currentState == stateName; }

private:
    std::string currentState;
};

} // namespace engine
