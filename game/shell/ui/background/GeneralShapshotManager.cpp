#include "game/shell/ui/background/GeneralShapshotManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/foundation/rendering/SnapshotHelper.h"

namespace Zentavo::UI {

void GeneralShapshotManager::Setup() {
    SetUpCamera();
    renderTexture = engine::RenderTexture::Create(renderTextureWidth(), renderTextureHeight(), 16,
                                                  engine::TextureFormat::ARGB32, "Snapshot");
}

void GeneralShapshotManager::SetUpCamera() {
    engine::GameObject* object = engine::GameObject::Create(CameraObjectName);
    auto* camera = object->AddComponent<engine::Camera>();
    // A photo camera: off the frame loop, a clear see-through background, only what is being
    // photographed (which sits on the snapshot layer while it is drawn).
    camera->SetEnabled(false);
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    const int layer = engine::LayerMask::NameToLayer(Helper::SnapshotHelper::SnapshotLayerName);
    camera->cullingMask = layer >= 0 ? engine::LayerMask::MaskOf(layer) : 0;
    cameraObject = object;
    snapshotCamera = camera;
}

void GeneralShapshotManager::CleanUp() {
    if (engine::GameObject* object = cameraObject.get()) {
        engine::Object::Destroy(object);
    }
    cameraObject = nullptr;
    snapshotCamera = nullptr;
    renderTexture.reset();
}

} // namespace Zentavo::UI
