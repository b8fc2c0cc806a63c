/*
 * Play overwrites the single stored state name with whatever text it gets, and CrossFade reduces
 * to that same immediate switch.
 */
#include "engine/camera/CameraStateAnimator.h"

namespace engine {

void CameraStateAnimator::Play(std::string_view stateName) {
    currentState = std::string(stateName);
}

void CameraStateAnimator::CrossFade(std::string_view stateName, float transitionSeconds) {
    (void)transitionSeconds;
    Play(stateName);
}

} // namespace engine
