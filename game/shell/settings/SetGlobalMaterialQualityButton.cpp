/*
 * Runs the base click handling, then applies the button's own material quality to the global
 * render settings.
 */
#include "game/shell/settings/SetGlobalMaterialQualityButton.h"

namespace Zentavo::UI {

void SetGlobalMaterialQualityButton::OnClick() {
    Button_Base::OnClick();
    engine::RenderSettings::SetMaterialQuality(materialQuality);
}

} // namespace Zentavo::UI
