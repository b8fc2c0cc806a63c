/*
 * Fetches texts from the engine's localization, whose current language is shared state: after
 * ChangeLanguage, later lookups use the new language. The parameter form builds on the plain
 * lookup and fills placeholders in its result.
 */
#include "game/foundation/text/LocalizationHelper.h"

#include "engine/localization/Localization.h"
#include "engine/localization/RightToLeftText.h"

#include <map>
#include <stdexcept>

namespace Zentavo::Common {

std::string LocalizationHelper::GetTranslation(std::string_view key) {
    auto text = engine::Localization::Translate(key);
    if (!text) {
        // The fallback key is returned as it is, without the right-to-left pass.
        return std::string(key);
    }
    return engine::Localization::IsRightToLeft() ? engine::RightToLeftText::FixForDisplay(*text)
                                                 : std::move(*text);
}

std::string
LocalizationHelper::GetTranslation(std::string_view key,
                                   const std::vector<std::pair<std::string, std::string>>& stringParameters) {
    std::map<std::string, std::string, std::less<>> parameters;
    for (const auto& [name, value] : stringParameters) {
        // For a name given twice the last value wins, unlike
        // StringParameter::ReplaceByStringParameters, which throws.
        parameters.insert_or_assign(name, value);
    }
    // Placeholders are filled after the right-to-left pass, and also in the key itself when the
    // term is missing.
    return engine::Localization::ApplyParameters(GetTranslation(key), parameters, true);
}

bool LocalizationHelper::ExistKey(std::string_view key) {
    return engine::Localization::HasTerm(key);
}

int LocalizationHelper::LanguagesCount() {
    return static_cast<int>(engine::Localization::Languages().size());
}

std::string LocalizationHelper::GetLanguageAt(int index) {
    // The list is fetched once, so the range check and the read use the same one.
    const auto languages = engine::Localization::Languages();
    if (index < 0 || static_cast<std::size_t>(index) >= languages.size()) {
        throw std::out_of_range("GetLanguageAt: no language at index " + std::to_string(index));
    }
    return languages[static_cast<std::size_t>(index)];
}

void LocalizationHelper::ChangeLanguage(std::string_view language) {
    engine::Localization::SetCurrentLanguage(language);
}

} // namespace Zentavo::Common
