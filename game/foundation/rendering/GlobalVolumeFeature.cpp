/*
 * Copies the feature from a loaded asset and queues its volume pass for each frame, after clearing
 * away a leftover holder object.
 */
#include "game/foundation/rendering/GlobalVolumeFeature.h"

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"

#include <string>

std::unique_ptr<GlobalVolumeFeature> GlobalVolumeFeature::FromContent(std::string_view assetName) {
    const GlobalVolumeFeature* asset = engine::Resources::Load<GlobalVolumeFeature>(assetName);
    if (asset == nullptr) {
        engine::Debug::LogError("GlobalVolumeFeature: no asset \"" + std::string(assetName) + "\"");
        return nullptr;
    }
    // The caller owns this copy; the loaded asset is only read.
    return engine::DataAsset::Instantiate(*asset);
}

void GlobalVolumeFeature::Create() {
    m_ScriptablePass = std::make_unique<GlobalVolumePass>(_layerMask, _qualityProfiles);
}

void GlobalVolumeFeature::AddRenderPasses(engine::CameraFrame& frame, const engine::Camera& camera) {
    (void)camera;
    // With no holder recorded, an object found under the holder's name is a stray. This runs
    // before the pass is queued.
    if (!GlobalVolumePass::volumeHolder) {
        if (engine::GameObject* stray = engine::GameObject::Find(GlobalVolumePass::HolderName)) {
            engine::Object::Destroy(stray);
        }
    }
    // Create is also the fallback here, so the pass is never null below.
    if (m_ScriptablePass == nullptr) {
        Create();
    }
    frame.EnqueuePass(*m_ScriptablePass);
}
