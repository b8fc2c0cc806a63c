#pragma once

#include <vector>

namespace engine {

class Camera;
class RenderPass;

// The passes one camera's drawing will run; features add theirs to it.
class CameraFrame {
public:
    // The pass stays owned by its feature and must outlive the drawing.
    void EnqueuePass(RenderPass& pass) { passes.push_back(&pass); }
    const std::vector<RenderPass*>& queued() const { return passes; }

private:
    std::vector<RenderPass*> passes;
};

// A piece the render pipeline runs for every camera. Create runs once, when the feature joins the
// pipeline; AddRenderPasses each time a camera draws.
class RendererFeature {
public:
    virtual ~RendererFeature() = default;

    virtual void Create() {}
    virtual void AddRenderPasses(CameraFrame& frame, const Camera& camera) = 0;
};

} // namespace engine
