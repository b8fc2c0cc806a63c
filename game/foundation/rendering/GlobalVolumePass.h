#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeProfile.h"

#include <vector>

// Keeps one global post-processing volume in the scene, on an object named "[DefaultVolume]", and
// gives it the profile of the current quality level. It draws nothing itself.
class GlobalVolumePass : public engine::RenderPass {
public:
    static constexpr const char* HolderName = "[DefaultVolume]";

    GlobalVolumePass(int layerMask, std::vector<engine::VolumeProfile*> qualityProfiles);

    // Shared by every pass: the holder object and its volume, made again after they went with their scene.
    static inline engine::WeakRef<engine::GameObject> volumeHolder;
    static inline engine::WeakRef<engine::Volume> qualityVol;

    int layerMask = 0;
    std::vector<engine::VolumeProfile*> qualityProfiles;

    // Makes the holder when none exists, then sets the profile of the current quality level when the
    // list has a profile for it; a level past the end of the list keeps the profile as it is.
    void OnCameraSetup(const engine::Camera& camera) override;
};
