#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/PopUpBase.h"

#include <vector>

namespace engine {
class ToggleGroup;
class Transform;
} // namespace engine

namespace Zentavo::UI {

class LanguageToggleButton;
class LayoutHelperManager;

// The language choice: a button per enabled language but the last, made each time the popup shows
// and removed when it hides.
class LanguagePopUp final : public PopUpBase {
public:
    engine::WeakRef<engine::Transform> gridLayout;
    engine::WeakRef<engine::ToggleGroup> toggleGroup;
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    engine::WeakRef<LanguageToggleButton> languageToggleButtonPrefab;

    void OnEnableInit() override;
    void OnDisableInit() override;

    const std::vector<engine::WeakRef<LanguageToggleButton>>& Buttons() const {
        return _languageToggleButtons;
    }

private:
    void CreateButtons();

    std::vector<engine::WeakRef<LanguageToggleButton>> _languageToggleButtons;
};

} // namespace Zentavo::UI
