#pragma once

#include "engine/render/RendererFeature.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;

// The drawing of one camera: the features' passes around the backend's drawing of what the camera
// sees. Features belong to the pipeline from AddFeature on; an engine reset keeps them.
class RenderPipeline {
public:
    // Runs the feature's Create, then keeps it.
    static RendererFeature& AddFeature(std::unique_ptr<RendererFeature> feature);
    // False when the feature is not in the pipeline.
    static bool RemoveFeature(const RendererFeature& feature);
    static void ClearFeatures();
    static std::vector<RendererFeature*> features();

    // Passes set up, the backend draws, passes run in event order, passes cleaned up.
    static void RenderCamera(Camera& camera);
};

} // namespace engine
