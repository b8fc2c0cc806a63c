#pragma once

#include "game/shell/ui/ZentavoUIComponent.h"

#include <memory>

namespace Zentavo::UI {

// Marks a view under which the game stands still: showing the view pauses the game (the race's time
// scale drops to zero), hiding it resumes the game.
class PauseGameEvent final : public ZentavoUIComponent {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;
    std::unique_ptr<ZentavoUIComponent> Clone() const override;
};

} // namespace Zentavo::UI
