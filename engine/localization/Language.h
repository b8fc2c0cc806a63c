#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The texts of one language, as a translation file gives them:
//
//     { "name": "English", "code": "en", "rightToLeft": false, "enabled": true,
//       "terms": { "ANY": "Any", "NOT_ENOUGH": "You need {X} more" } }
//
// "name" and "terms" are required; "code" defaults to the file's name, "rightToLeft" to false and
// "enabled" to true. Placeholders in a term are written {NAME}.
struct Language {
    std::string name;
    std::string code;
    bool rightToLeft = false;
    bool enabled = true;
    std::map<std::string, std::string, std::less<>> terms;

    // A language from the text of its file; nullopt, with what is wrong in `error`, for a bad file.
    static std::optional<Language> Parse(std::string_view jsonText, std::string_view fallbackCode,
                                         std::string* error = nullptr);
};

} // namespace engine
