#pragma once

#include "game/ui/race/gameover/WinLoseUI_Base.h"

namespace Zentavo::UI {

// The result panel shown after a loss.
class LoseUI final : public WinLoseUI_Base {
public:
    LoseUI() = default;
    LoseUI(const LoseUI&) = default;

    bool isWinUI() const override { return false; }
};

} // namespace Zentavo::UI
