/*
 * Reads saved objects from JSON and prepares JSON for saving. Text goes through ParseSaveText to a
 * Json value, then through ReadWith, which runs the reader and gathers problems and unread values
 * into a ReadOutcome. When saving, RestoreKept puts unread values back into the document, so it
 * must run before ToSaveText turns the document into text.
 */
#include "game/foundation/save/CompactJson.h"

#include "engine/reflect/Json.h"

#include <algorithm>

namespace Zentavo::SaveSystem {

namespace {

// Shared by the object and asset readers; fill makes the one reader call that differs. parsed is
// set at once because the input is already a Json value, so later trouble shows up only in
// problems.
template <class Fill> ReadOutcome ReadWith(Fill fill) {
    ReadOutcome outcome;
    outcome.parsed = true;
    engine::reflect::ReadContext context(engine::reflect::KeyMode::Save);
    context.SetWarnUnknownFields(false);
    CompactJsonReader reader(context);
    fill(reader);
    outcome.problems = context.Diagnostics();
    outcome.kept = context.Unread();
    return outcome;
}

// The value a JSON pointer names when every step of it is an object key, or nullptr. An index is not
// followed: once items at their defaults are left out, it could name another element.
Json* FindByKeys(Json& document, std::string_view pointer) {
    Json* value = &document;
    while (!pointer.empty()) {
        pointer.remove_prefix(1);
        // Without a further slash, find gives npos and min cuts it to the rest of the text.
        const std::size_t end = std::min(pointer.find('/'), pointer.size());
        std::string key;
        for (std::size_t i = 0; i < end; ++i) {
            // In a JSON pointer "~1" stands for a slash and "~0" for a tilde. Decoding in one pass
            // matters: "~01" gives "~1", not a slash.
            if (pointer[i] == '~' && i + 1 < end) {
                key += pointer[i + 1] == '1' ? '/' : '~';
                ++i;
            } else {
                key += pointer[i];
            }
        }
        pointer.remove_prefix(end);
        // Only stepping through an array fails. "/garage/cars" may end on an array, but
        // "/cars/0/parts" stops at cars.
        if (!value->is_object()) {
            return nullptr;
        }
        const auto found = value->find(key);
        if (found == value->end()) {
            return nullptr;
        }
        value = &*found;
    }
    return value;
}

ReadOutcome Unparsed(std::string error) {
    ReadOutcome outcome;
    outcome.parseError = std::move(error);
    return outcome;
}

} // namespace

bool ReadOutcome::HasErrors() const {
    if (!parsed) {
        return true;
    }
    // Problems below error severity do not count, so an outcome without errors can still have text
    // to describe.
    for (const auto& problem : problems) {
        if (problem.severity == engine::reflect::ReadDiagnostic::Severity::Error) {
            return true;
        }
    }
    return false;
}

std::string ReadOutcome::Describe() const {
    if (!parsed) {
        return "the text does not parse: " + parseError;
    }
    std::string text;
    for (const auto& problem : problems) {
        if (!text.empty()) {
            text += '\n';
        }
        // An empty pointer means the document itself and is shown as "/". Entries are separated by
        // line breaks, with none at the end.
        text += (problem.pointer.empty() ? std::string("/") : problem.pointer) + ": " + problem.message;
    }
    return text;
}

std::optional<Json> ParseSaveText(std::string_view text, std::string* error) {
    // Nesting is checked on the raw text, before the parser builds anything from it.
    if (auto tooDeep = engine::reflect::JsonNestingProblem(text)) {
        if (error != nullptr) {
            *error = std::move(*tooDeep);
        }
        return std::nullopt;
    }
    try {
        // The last two flags make the parser throw on bad input, which the handler below turns
        // into nullopt, and skip comments in the text.
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::exception& exception) {
        if (error != nullptr) {
            *error = exception.what();
        }
        return std::nullopt;
    }
}

std::string ToSaveText(const Json& json) {
    // Writes a single line and leaves non-ASCII text unescaped; invalid UTF-8 is replaced instead
    // of making dump throw.
    std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Exponents with a capital E ("1E-06"), as saves written by the game's earlier versions have
    // them: outside strings, a letter e right after a digit can only be a number's exponent.
    engine::reflect::JsonStringTracker strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Outside has to come first in the condition: the tracker must see every character to know
        // where strings begin and end. The e in true or false follows a letter and stays.
        if (strings.Outside(c) && c == 'e' && i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9') {
            text[i] = 'E';
        }
    }
    return text;
}

void RestoreKept(Json& document, const std::vector<engine::reflect::UnreadValue>& kept) {
    for (const auto& unread : kept) {
        // Dropping the last step gives the parent: "/cars/3" leads to "/cars". The old index is
        // not used, and the value goes to the end of the array.
        Json* array = FindByKeys(document, unread.pointer.substr(0, unread.pointer.rfind('/')));
        if (array == nullptr || !array->is_array()) {
            continue;
        }
        const auto id = unread.value.is_object() ? unread.value.find("id") : unread.value.end();
        // An element with the same id wins over the kept value, which avoids duplicates. A value
        // without an id is always appended.
        const bool taken =
            id != unread.value.end() && std::any_of(array->begin(), array->end(), [&](const Json& element) {
                return element.is_object() && element.contains("id") && element["id"] == *id;
            });
        if (!taken) {
            array->push_back(unread.value);
        }
    }
}

ReadOutcome ReadSaveJson(void* object, const engine::reflect::ObjectType& type, const Json& json) {
    return ReadWith([&](CompactJsonReader& reader) { reader.ReadObject(object, type, json); });
}

ReadOutcome ReadSaveJson(engine::DataAsset& asset, const Json& json) {
    return ReadWith([&](CompactJsonReader& reader) { reader.ReadAsset(asset, json); });
}

ReadOutcome ReadSaveText(void* object, const engine::reflect::ObjectType& type, std::string_view text) {
    std::string error;
    const auto json = ParseSaveText(text, &error);
    // Text that does not parse never reaches the reader, so the object stays as it was.
    return json ? ReadSaveJson(object, type, *json) : Unparsed(std::move(error));
}

ReadOutcome ReadSaveText(engine::DataAsset& asset, std::string_view text) {
    std::string error;
    const auto json = ParseSaveText(text, &error);
    return json ? ReadSaveJson(asset, *json) : Unparsed(std::move(error));
}

} // namespace Zentavo::SaveSystem
