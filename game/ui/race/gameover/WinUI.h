#pragma once

#include "game/ui/race/gameover/WinLoseUI_Base.h"

namespace Zentavo::UI {

// The result panel shown after a win.
class WinUI final : public WinLoseUI_Base {
public:
    WinUI() = default;
    WinUI(const WinUI&) = default;

    bool isWinUI() const override { return true; }
};

} // namespace Zentavo::UI
