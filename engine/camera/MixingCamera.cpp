/*
 * The enabled children are folded into one pose as a running weighted mean, which is then
 * published as the rig's result. Weights belong to positions in the child list rather than to
 * cameras, so reordering the children gives them other weights. LiveChild applies the same
 * conditions to name the dominant child.
 */
#include "engine/camera/MixingCamera.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<VirtualCamera*> MixingCamera::ChildCameras() const {
    return DirectChildCameras();
}

float MixingCamera::GetWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(weights.size())) {
        return 0.0f;
    }
    return weights[static_cast<std::size_t>(index)];
}

void MixingCamera::SetWeight(int index, float weight) {
    if (index < 0) {
        return;
    }
    // Setting index 3 on an empty list also creates entries 0 to 2, with weight 0.
    if (index >= static_cast<int>(weights.size())) {
        weights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    }
    // Written this way round, the test turns NaN into 0 as well.
    weights[static_cast<std::size_t>(index)] = weight > 0.0f ? weight : 0.0f;
}

void MixingCamera::UpdateCameraState(float deltaTime) {
    const std::vector<VirtualCamera*> children = ChildCameras();
    float total = 0.0f;
    CameraState mixed;
    for (std::size_t i = 0; i < children.size(); ++i) {
        VirtualCamera* child = children[i];
        const float weight = GetWeight(static_cast<int>(i));
        if (weight <= 0.0f || !child->isActiveAndEnabled()) {
            continue;
        }
        child->UpdateCameraState(deltaTime);
        total += weight;
        // The first contributor replaces the default state; each later one enters with its share
        // of the total so far. Weights 1, 1 and 2 blend at 1/2 and then 2/4, which leaves shares
        // of 0.25, 0.25 and 0.5.
        mixed = total == weight ? child->State() : CameraState::Lerp(mixed, child->State(), weight / total);
    }
    if (total <= 0.0f) {
        VirtualCamera::UpdateCameraState(deltaTime);
        return;
    }
    PublishRigState(mixed);
}

VirtualCamera* MixingCamera::LiveChild() const {
    const std::vector<VirtualCamera*> children = ChildCameras();
    VirtualCamera* best = nullptr;
    float bestWeight = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float weight = GetWeight(static_cast<int>(i));
        // The strict comparison keeps the first of equal weights and, starting from 0, passes over
        // children without weight; null means none contributes.
        if (children[i]->isActiveAndEnabled() && weight > bestWeight) {
            best = children[i];
            bestWeight = weight;
        }
    }
    return best;
}

} // namespace engine
