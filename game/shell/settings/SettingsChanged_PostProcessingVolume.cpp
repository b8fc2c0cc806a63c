/*
 * Works out one on/off value and applies it to both the volume and the main camera, so the two
 * cannot disagree. On needs a preset that asks for post-processing, a settings holder, and an
 * entry for the current scene in the holder's table of volumes.
 */
#include "game/shell/settings/SettingsChanged_PostProcessingVolume.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeProfile.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

namespace Zentavo::UI {

void SettingsChanged_PostProcessingVolume::GetNecessaryComponent() {
    volume = gameObject()->GetComponent<engine::Volume>();
}

void SettingsChanged_PostProcessingVolume::ApplyChanges() {
    const auto& variables = Common::GlobalVariablesHolder_SO::Instance();
    const Common::SettingsVariablesHolder_SO* settings = variables.GetSettingsVariablesHolder();
    bool on =
        currentSettings_SO != nullptr && currentSettings_SO->UsePostProcessingVolume() && settings != nullptr;
    engine::VolumeProfile* profile = nullptr;
    if (on) {
        // The table leads from a scene to the resource of its profile, and the profile is loaded
        // only when the preset has asked for it.
        const auto& volumes = settings->SceneVolumesDict();
        const auto found = volumes.find(variables.CurrentSceneBaseNameEnum);
        on = found != volumes.end();
        if (on) {
            profile = engine::Resources::Load<engine::VolumeProfile>(found->second);
        }
    }
    if (engine::Volume* target = volume.get()) {
        // Only a loaded profile replaces the shared one, so switching off leaves the last profile
        // on the volume.
        if (profile != nullptr) {
            target->sharedProfile = profile;
        }
        target->SetEnabled(on);
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->renderPostProcessing = on;
    }
}

} // namespace Zentavo::UI
