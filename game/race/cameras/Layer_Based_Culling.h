#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::InGameSystem {

// Gives the camera on its object, on the first frame, how far each group of scenery is drawn: the
// road, foliage, and near, middle and far props each on a layer of their own; every other layer is
// drawn out to the camera's far clip plane.
class Layer_Based_Culling : public engine::MonoBehaviour {
public:
    static constexpr int RoadLayer = 9;
    static constexpr int FoliageLayer = 27;
    static constexpr int NearLayer = 28;
    static constexpr int MidLayer = 29;
    static constexpr int FarLayer = 30;

    Layer_Based_Culling() = default;
    Layer_Based_Culling(const Layer_Based_Culling& other) = default;

    // Metres.
    float cullRoad = 0.0f;
    float cullFoliage = 0.0f;
    float cullNear = 0.0f;
    float cullMid = 0.0f;
    float cullFar = 0.0f;

    void Start() override;
};

} // namespace Zentavo::InGameSystem
