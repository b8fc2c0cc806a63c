/*
 * Before a camera draws, picks the profile for the current quality level and puts it on a global
 * volume that passes share through static weak references.
 */
#include "game/foundation/rendering/GlobalVolumePass.h"

#include "engine/render/QualitySettings.h"

GlobalVolumePass::GlobalVolumePass(int mask, std::vector<engine::VolumeProfile*> profiles)
    : layerMask(mask), qualityProfiles(std::move(profiles)) {
    renderPassEvent = engine::RenderPassEvent::AfterRenderingTransparents;
}

void GlobalVolumePass::OnCameraSetup(const engine::Camera& camera) {
    (void)camera;
    if (!volumeHolder) {
        engine::GameObject* holder = engine::GameObject::Create(HolderName);
        auto* volume = holder->AddComponent<engine::Volume>();
        volume->isGlobal = true;
        volumeHolder = holder;
        qualityVol = volume;
    }
    engine::Volume* volume = qualityVol.get();
    const int level = engine::QualitySettings::GetQualityLevel();
    // With three profiles, levels 0 to 2 get through. A negative level has to stop here, because
    // the cast below would turn -1 into a huge index.
    if (volume == nullptr || qualityProfiles.empty() || level < 0 ||
        level >= static_cast<int>(qualityProfiles.size())) {
        return;
    }
    // A null entry in the list leaves the volume's profile unchanged.
    if (engine::VolumeProfile* profile = qualityProfiles[static_cast<std::size_t>(level)]) {
        volume->sharedProfile = profile;
    }
}
