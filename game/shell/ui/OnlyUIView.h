#pragma once

#include "game/shell/ui/ZentavoUIComponent.h"

namespace Zentavo::UI {

// Marks a view or popup under which the other cameras (not the main one) need draw only the UI.
class OnlyUIView final : public ZentavoUIComponent {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;
    std::unique_ptr<ZentavoUIComponent> Clone() const override;
};

} // namespace Zentavo::UI
