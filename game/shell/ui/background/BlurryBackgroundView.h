#pragma once

#include "game/shell/ui/ZentavoUIComponent.h"

namespace Zentavo::UI {

// Put on a view or popup that stands over the blurred picture of the 3D scene: asks for the
// background while it is enabled.
class BlurryBackgroundView final : public ZentavoUIComponent {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;
    std::unique_ptr<ZentavoUIComponent> Clone() const override;
};

} // namespace Zentavo::UI
