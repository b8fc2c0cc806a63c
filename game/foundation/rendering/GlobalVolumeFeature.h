#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "engine/render/RendererFeature.h"
#include "engine/render/VolumeProfile.h"
#include "game/foundation/rendering/GlobalVolumePass.h"

#include <memory>
#include <string_view>
#include <vector>

// The render feature that chooses the global post-processing profile by quality level: one profile
// per level, by index, in the content file "GlobalVolumeFeature". The game adds a copy of the asset
// to the render pipeline at start-up (FromContent).
class GlobalVolumeFeature : public engine::DataAsset, public engine::RendererFeature {
public:
    int _layerMask = 0;
    std::vector<engine::VolumeProfile*> _qualityProfiles;

    // A pipeline-owned copy of the content asset; nullptr (reported) when it cannot be loaded.
    static std::unique_ptr<GlobalVolumeFeature>
    FromContent(std::string_view assetName = "GlobalVolumeFeature");

    void Create() override;
    // Clears away a stray "[DefaultVolume]" when no holder is known (it goes at the end of the
    // frame), then adds the pass.
    void AddRenderPasses(engine::CameraFrame& frame, const engine::Camera& camera) override;

    GlobalVolumePass* pass() const { return m_ScriptablePass.get(); }

    static void Describe(engine::reflect::Describer<GlobalVolumeFeature>& d) {
        d.Field("_layerMask", "", &GlobalVolumeFeature::_layerMask);
        d.Field("_qualityProfiles", "", &GlobalVolumeFeature::_qualityProfiles);
    }

private:
    std::unique_ptr<GlobalVolumePass> m_ScriptablePass;
};
