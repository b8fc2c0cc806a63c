/*
 * Draws one camera by wrapping the backend's own drawing in passes that the registered features
 * supply. The features live in one list shared by the whole program, and each drawing asks them
 * afresh for passes, gathered in a CameraFrame that lasts only for that drawing. The passes are
 * set up before the backend's request is built, and the request picks its renderers by layer mask
 * and then by layer cull distance.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/core/CallSafely.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPass.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::unique_ptr<RendererFeature>>& Features() {
    static std::vector<std::unique_ptr<RendererFeature>> features;
    return features;
}

// A layer with a cull distance draws only the shapes that reach within it of the camera; the
// shape's reach is the half diagonal of its scaled box.
bool WithinLayerCullDistance(const Camera& camera, const MeshRenderer& renderer, Vector3 cameraPosition) {
    const int layer = renderer.gameObject()->layer;
    // A layer with no entry in layerCullDistances has no limit, and neither has one whose entry is
    // 0 or less.
    if (layer < 0 || layer >= static_cast<int>(camera.layerCullDistances.size())) {
        return true;
    }
    const float limit = camera.layerCullDistances[static_cast<std::size_t>(layer)];
    if (limit <= 0.0f) {
        return true;
    }
    const Transform* pose = renderer.transform();
    const Vector3 scale = pose->lossyScale();
    const Vector3 extent{renderer.size.x * scale.x, renderer.size.y * scale.y, renderer.size.z * scale.z};
    // Half the diagonal covers the box however it is turned, and squaring drops the sign of a
    // negative scale. A 2 x 2 x 1 box at scale 1 reaches 1.5, so a limit of 10 draws it up to 11.5
    // away.
    const float reach = 0.5f * extent.magnitude();
    return Vector3::Distance(pose->position(), cameraPosition) - reach <= limit;
}

CameraRenderRequest RequestFor(const Camera& camera) {
    CameraRenderRequest request;
    request.camera = &camera;
    request.target = camera.targetTexture().get();
    request.position = camera.transform()->position();
    request.rotation = camera.transform()->rotation();
    request.worldToCamera = camera.worldToCameraMatrix();
    request.projection = camera.projectionMatrix();
    request.cullingMask = camera.cullingMask;
    request.occlusionCulling = camera.useOcclusionCulling;
    request.clearFlags = camera.clearFlags;
    request.backgroundColor = camera.backgroundColor;
    for (const MeshRenderer* renderer : MeshRenderer::ActiveRenderers()) {
        if ((camera.cullingMask & LayerMask::MaskOf(renderer->gameObject()->layer)) != 0 &&
            WithinLayerCullDistance(camera, *renderer, request.position)) {
            request.renderers.push_back(renderer);
        }
    }
    return request;
}

} // namespace

RendererFeature& RenderPipeline::AddFeature(std::unique_ptr<RendererFeature> feature) {
    // Taken before the move empties the pointer. It stays valid as the list grows, because growth
    // moves the owning pointers and not the features.
    RendererFeature& added = *feature;
    Features().push_back(std::move(feature));
    CallSafely([&] { added.Create(); }, "RendererFeature::Create");
    return added;
}

bool RenderPipeline::RemoveFeature(const RendererFeature& feature) {
    auto& features = Features();
    const auto found = std::find_if(features.begin(), features.end(),
                                    [&](const auto& held) { return held.get() == &feature; });
    if (found == features.end()) {
        return false;
    }
    features.erase(found);
    return true;
}

void RenderPipeline::ClearFeatures() {
    Features().clear();
}

std::vector<RendererFeature*> RenderPipeline::features() {
    std::vector<RendererFeature*> all;
    for (const auto& feature : Features()) {
        all.push_back(feature.get());
    }
    return all;
}

void RenderPipeline::RenderCamera(Camera& camera) {
    CameraFrame frame;
    // The loop runs over a copy of the list, so a feature that adds another here does not disturb
    // it; the new one joins from the next drawing.
    for (RendererFeature* feature : features()) {
        CallSafely([&] { feature->AddRenderPasses(frame, camera); }, "RendererFeature::AddRenderPasses");
    }
    std::vector<RenderPass*> passes = frame.queued();
    // Passes queued with events 500, 300, 300 run as second, third, first. Setup and cleanup
    // follow this sorted order too.
    std::stable_sort(passes.begin(), passes.end(), [](const RenderPass* a, const RenderPass* b) {
        return static_cast<int>(a->renderPassEvent) < static_cast<int>(b->renderPassEvent);
    });
    for (RenderPass* pass : passes) {
        CallSafely([&] { pass->OnCameraSetup(camera); }, "RenderPass::OnCameraSetup");
    }
    // Built only now, so the request carries what OnCameraSetup changed on the camera or the
    // scene.
    Graphics::backend().RenderCamera(RequestFor(camera));
    if (RenderTexture* target = camera.targetTexture().get()) {
        target->MarkDrawn();
    }
    for (RenderPass* pass : passes) {
        CallSafely([&] { pass->Execute(camera); }, "RenderPass::Execute");
    }
    for (RenderPass* pass : passes) {
        CallSafely([&] { pass->OnCameraCleanup(camera); }, "RenderPass::OnCameraCleanup");
    }
}

} // namespace engine
