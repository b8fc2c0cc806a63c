/*
 * Reads one language from JSON text, checking field after field and stopping at the first that is
 * missing or of the wrong type. The language is returned only once the checks have passed, so a
 * caller gets a complete one or nullopt.
 */
#include "engine/localization/Language.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Returning nullopt_t lets a caller store the message and leave in one statement. With a null
// error the message is dropped.
std::nullopt_t Fail(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
    return std::nullopt;
}

} // namespace

std::optional<Language> Language::Parse(std::string_view jsonText, std::string_view fallbackCode,
                                        std::string* error) {
    // The last two arguments turn exceptions off, so bad text gives a discarded value to test for,
    // and let comments in the JSON pass.
    const auto json = nlohmann::json::parse(jsonText, nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) {
        return Fail(error, "not a JSON object");
    }
    Language language;
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        return Fail(error, "field 'name': a language name is required");
    }
    language.name = name->get<std::string>();
    language.code = std::string(fallbackCode);
    if (const auto code = json.find("code"); code != json.end()) {
        if (!code->is_string()) {
            return Fail(error, "field 'code': text expected");
        }
        // An empty code in the file replaces the fallback too; only a missing field keeps it.
        language.code = code->get<std::string>();
    }
    // Each pair ties a JSON key to the member it sets; a missing flag leaves that member's
    // default.
    for (const auto& [key, target] :
         {std::pair{"rightToLeft", &language.rightToLeft}, std::pair{"enabled", &language.enabled}}) {
        if (const auto flag = json.find(key); flag != json.end()) {
            if (!flag->is_boolean()) {
                return Fail(error, std::string("field '") + key + "': true or false expected");
            }
            *target = flag->get<bool>();
        }
    }
    const auto terms = json.find("terms");
    if (terms == json.end() || !terms->is_object()) {
        return Fail(error, "field 'terms': an object of key to text is required");
    }
    for (const auto& [key, text] : terms->items()) {
        if (!text.is_string()) {
            return Fail(error, "field 'terms." + key + "': text expected");
        }
        language.terms.emplace(key, text.get<std::string>());
    }
    return language;
}

} // namespace engine
