#pragma once

#include "game/shell/ui/Button_Base.h"

namespace Zentavo::UI {

// Sends the player to the car-unlock scene to star the active car up; the star itself is added
// when the player leaves that scene.
class StarUpReadyButton : public Button_Base {
public:
    StarUpReadyButton() = default;
    StarUpReadyButton(const StarUpReadyButton& other) = default;

    void OnClick() override;
};

} // namespace Zentavo::UI
