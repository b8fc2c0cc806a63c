/*
 * Declares a button that extends the click handling of Button_Base and adds no state of its own.
 */
#pragma once

#include "game/shell/ui/Button_Base.h"

namespace Zentavo::UI {

// Opens the garage inventory.
class OpenGarageInventoryButton : public Button_Base {
public:
    OpenGarageInventoryButton() = default;
    OpenGarageInventoryButton(const OpenGarageInventoryButton& other) = default;

    void OnClick() override;
};

} // namespace Zentavo::UI
