#pragma once

#include "game/shell/ui/ToggleButton_Base.h"

#include <string>

namespace engine {
class ToggleGroup;
}

namespace Zentavo::UI {

// One language of the language popup: shows the language's name and makes it the game's language
// when turned on. A button switches the language at most once while the popup is open.
class LanguageToggleButton final : public ToggleButton_Base {
public:
    void Init(const std::string& languageName, engine::ToggleGroup* toggleGroup, bool isCurrentLanguage);
    void OnValueChanged(bool value) override;

    const std::string& LanguageName() const { return _languageName; }

private:
    bool _isPreviousToggleValueIsOn = false;
    std::string _languageName;
};

} // namespace Zentavo::UI
