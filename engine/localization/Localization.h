#pragma once

#include "engine/events/Event.h"
#include "engine/localization/Language.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Localization: the texts of the game in the player's language.
//
// Languages come from content/translations/<code>.json (see Language.h), one file per language, listed
// in the order of their file names. The current language is the player's choice, kept in the device
// storage (PlayerPrefs) so it survives restarts; without a stored choice it is English when there is an
// English file, else the first language. Rules of use:
//   - Translate a key with Translate (nullopt for a key the language lacks) or HasTerm first;
//   - named parameters are written {NAME} in a text and filled by ApplyParameters; a parameter value
//     written "@KEY" is itself translated when KEY is a term, so a parameter can be a word of the language;
//   - SetCurrentLanguage raises LanguageChanged when the language really changes.
// Main thread only.

namespace engine {

// Static front of the game's texts; see the banner above.
class Localization {
public:
    static constexpr std::string_view LanguageStorageKey = "zentavo.language";

    // Every <code>.json of the folder, in file-name order, in place of what was loaded before. A bad file
    // is skipped and reported in `error` (its name and what is wrong); false then, or when the folder
    // cannot be read.
    static bool LoadFolder(const std::string& folder, std::string* error = nullptr);
    // The folder "translations" of the content folder.
    static bool LoadContent(std::string* error = nullptr);
    // Adds (or replaces, by name) one language, for tools and tests.
    static void AddLanguage(Language language);
    static void Clear();

    // The names of the enabled languages, in order.
    static std::vector<std::string> Languages();
    static std::string CurrentLanguage();
    // False, changing nothing, for a name that is not an enabled language.
    static bool SetCurrentLanguage(std::string_view name);
    static bool IsRightToLeft();

    static bool HasTerm(std::string_view key);
    static std::optional<std::string> Translate(std::string_view key);

    // Fills {NAME} placeholders from parameters; placeholders without a parameter stay as they are.
    static std::string ApplyParameters(std::string_view text,
                                       const std::map<std::string, std::string, std::less<>>& parameters,
                                       bool localizeParameters = true);

    static inline Event<> LanguageChanged;

private:
    static const Language* Current();
};

} // namespace engine
