/*
 * Builds one pass and queues that same object on every AddRenderPasses call.
 */
#include "game/foundation/rendering/CustomRenderPassFeature.h"

void CustomRenderPassFeature::Create() {
    m_ScriptablePass = std::make_unique<CustomRenderPass>();
    m_ScriptablePass->renderPassEvent = engine::RenderPassEvent::AfterRenderingOpaques;
}

void CustomRenderPassFeature::AddRenderPasses(engine::CameraFrame& frame, const engine::Camera& camera) {
    (void)camera;
    // Covers a frame that arrives before Create has run.
    if (m_ScriptablePass == nullptr) {
        Create();
    }
    frame.EnqueuePass(*m_ScriptablePass);
}
