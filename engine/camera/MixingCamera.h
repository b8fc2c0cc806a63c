#pragma once

#include "engine/camera/VirtualCamera.h"

#include <vector>

namespace engine {

// A rig that mixes its child cameras by weight: the view is the weighted mean of every child with a
// positive weight. Weights are indexed like ChildCameras; a child without a weight counts 0.
class MixingCamera : public VirtualCamera {
public:
    MixingCamera() = default;
    MixingCamera(const MixingCamera& other) = default;

    std::vector<VirtualCamera*> ChildCameras() const;
    int ChildCount() const { return static_cast<int>(ChildCameras().size()); }
    float GetWeight(int index) const;
    // Negative weights count as 0.
    void SetWeight(int index, float weight);

    void UpdateCameraState(float deltaTime) override;
    // The enabled child with the largest weight (the first among equals).
    VirtualCamera* LiveChild() const override;
    bool IsRig() const override { return true; }

private:
    std::vector<float> weights;
};

} // namespace engine
