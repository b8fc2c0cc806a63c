#pragma once

namespace engine {

class Camera;

// When a pass runs within a camera's drawing.
enum class RenderPassEvent {
    BeforeRendering = 0,
    AfterRenderingOpaques = 300,
    AfterRenderingTransparents = 500,
    AfterRendering = 1000,
};

// A step a renderer feature adds to a camera's drawing. For each camera that draws, the pipeline
// calls OnCameraSetup of every pass added, then draws the camera, then Execute of the passes in
// event order (equal events in the order they were added), then OnCameraCleanup.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;

    virtual void OnCameraSetup(const Camera& camera) { (void)camera; }
    virtual void Execute(const Camera& camera) { (void)camera; }
    virtual void OnCameraCleanup(const Camera& camera) { (void)camera; }
};

} // namespace engine
