#pragma once

#include "game/shell/ui/Button_Base.h"

namespace Zentavo::UI {

// The race-category view's "select car" button: opens the choice of the player's cars that may
// enter the chosen category's active race.
class SelectCarButtonFromCategoryView : public Button_Base {
public:
    SelectCarButtonFromCategoryView() = default;
    SelectCarButtonFromCategoryView(const SelectCarButtonFromCategoryView& other) = default;

    void OnClick() override;
};

} // namespace Zentavo::UI
