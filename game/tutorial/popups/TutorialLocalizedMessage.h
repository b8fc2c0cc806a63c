#pragma once

#include "game/tutorial/TutorialReference.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::UI::Tutorial {

// A translated text of a tutorial popup, with named parameters whose values are read from their
// references at the moment the text is shown (a manual trigger's parameters, for instance).
struct TutorialLocalizedMessage {
    struct Parameter {
        std::string Key;
        std::shared_ptr<Zentavo::Tutorial::TutorialReference<std::string>> Value;
    };

    std::string key;
    std::vector<Parameter> localizationParams;

    std::string Localized() const;
};

} // namespace Zentavo::UI::Tutorial
