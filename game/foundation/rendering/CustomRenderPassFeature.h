#pragma once

#include "engine/render/RenderPass.h"
#include "engine/render/RendererFeature.h"

#include <memory>

// A pipeline feature kept for the pipeline's layout: its pass runs after opaque drawing on every
// camera and draws nothing.
class CustomRenderPassFeature : public engine::RendererFeature {
public:
    // The pass of the feature; it has no work of its own.
    class CustomRenderPass : public engine::RenderPass {};

    void Create() override;
    void AddRenderPasses(engine::CameraFrame& frame, const engine::Camera& camera) override;

private:
    std::unique_ptr<CustomRenderPass> m_ScriptablePass;
};
