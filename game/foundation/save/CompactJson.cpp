#include "game/foundation/save/CompactJson.h"

namespace Zentavo::SaveSystem {

namespace {

template <class Fill> ReadOutcome ReadWith(Fill fill) {
    ReadOutcome outcome;
    outcome.parsed = true;
    engine::reflect::ReadContext context(engine::reflect::KeyMode::Save);
    context.SetWarnUnknownFields(false);
    CompactJsonReader reader(context);
    fill(reader);
    outcome.problems = context.Diagnostics();
    return outcome;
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
        text += (problem.pointer.empty() ? std::string("/") : problem.pointer) + ": " + problem.message;
    }
    return text;
}

std::optional<Json> ParseSaveText(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::exception& exception) {
        if (error != nullptr) {
            *error = exception.what();
        }
        return std::nullopt;
    }
}

std::string ToSaveText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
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
    return json ? ReadSaveJson(object, type, *json) : Unparsed(std::move(error));
}

ReadOutcome ReadSaveText(engine::DataAsset& asset, std::string_view text) {
    std::string error;
    const auto json = ParseSaveText(text, &error);
    return json ? ReadSaveJson(asset, *json) : Unparsed(std::move(error));
}

} // namespace Zentavo::SaveSystem
