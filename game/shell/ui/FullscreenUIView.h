#pragma once

#include "game/shell/ui/ZentavoUIComponent.h"

namespace Zentavo::UI {

// Marks a view or popup that covers the whole screen: while it is shown the main camera draws only
// the UI. In a popup it takes effect once the popup's show has finished.
class FullscreenUIView final : public ZentavoUIComponent {
public:
    bool InitAfterShow() const override { return true; }
    void OnEnableInit() override;
    void OnDisableInit() override;
    std::unique_ptr<ZentavoUIComponent> Clone() const override;
};

} // namespace Zentavo::UI
