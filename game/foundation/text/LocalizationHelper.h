#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zentavo::Common {

// Translated texts for the screens, in the player's language, ready to show: right-to-left languages
// come out in display order (numbers kept as they are), and named parameters are filled in.
class LocalizationHelper {
public:
    // The key's text; the key itself when the language has no such term, so a missing text shows up on
    // screen instead of a blank.
    static std::string GetTranslation(std::string_view key);
    // The same, with each (name, value) pair filled into its {name} placeholder; a value "@KEY" is
    // replaced by the translation of KEY.
    static std::string
    GetTranslation(std::string_view key,
                   const std::vector<std::pair<std::string, std::string>>& stringParameters);
    static bool ExistKey(std::string_view key);
    static int LanguagesCount();
    // std::out_of_range outside 0 to LanguagesCount() - 1.
    static std::string GetLanguageAt(int index);
    static void ChangeLanguage(std::string_view language);
};

} // namespace Zentavo::Common
