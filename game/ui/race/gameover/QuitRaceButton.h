#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::UI {

// The pause view's quit: the race is logged as given up before the view's navigation leaves it.
class QuitRaceButton final : public engine::MonoBehaviour {
public:
    QuitRaceButton() = default;
    QuitRaceButton(const QuitRaceButton&) = default;

    void OnQuitRaceButtonClick();
};

} // namespace Zentavo::UI
