/*
 * Builds the shown text by reading each parameter's reference and passing the name and value pairs
 * with the key to the translation helper.
 */
#include "game/tutorial/popups/TutorialLocalizedMessage.h"

#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::UI::Tutorial {

std::string TutorialLocalizedMessage::Localized() const {
    // No key means no text, and no reference is read.
    if (key.empty()) {
        return {};
    }
    std::vector<std::pair<std::string, std::string>> parameters;
    for (const Parameter& parameter : localizationParams) {
        parameters.emplace_back(parameter.Key,
                                parameter.Value ? parameter.Value->GetObject() : std::string{});
    }
    return Common::LocalizationHelper::GetTranslation(key, parameters);
}

} // namespace Zentavo::UI::Tutorial
