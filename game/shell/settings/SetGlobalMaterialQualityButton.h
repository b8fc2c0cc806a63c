#pragma once

#include "engine/render/RenderSettings.h"
#include "game/shell/ui/Button_Base.h"

namespace Zentavo::UI {

// A button that sets the global material quality: the usual click, then the shader keywords of its
// quality.
class SetGlobalMaterialQualityButton : public Button_Base {
public:
    SetGlobalMaterialQualityButton() = default;
    SetGlobalMaterialQualityButton(const SetGlobalMaterialQualityButton& other) = default;

    engine::MaterialQuality materialQuality = engine::MaterialQuality::Medium;

    void OnClick() override;
};

} // namespace Zentavo::UI
