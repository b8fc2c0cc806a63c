/*
 * Turns content text into a JSON document and gives checked access to its fields, throwing
 * ContentError at the first problem. Text from disk goes through ParseContentJson too, so both
 * sources meet the same checks. The accessors take the JSON pointer of the object being read and
 * append the key, so a caller must pass that path down for errors to name the right field.
 */
#include "engine/assets/ContentJsonReader.h"

#include "engine/assets/ContentError.h"
#include "engine/reflect/Json.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

[[noreturn]] void FailFile(const std::string& file, const std::string& message) {
    ContentDiagnostic diagnostic;
    diagnostic.file = file;
    diagnostic.message = message;
    throw ContentError(diagnostic);
}

bool IsFiniteNumber(const nlohmann::json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

} // namespace

nlohmann::json ReadContentJsonFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        FailFile(path, "cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseContentJson(text.str(), path);
}

nlohmann::json ParseContentJson(std::string_view text, const std::string& source) {
    // Works on the raw text, so text nested too deeply is refused before a document is built from
    // it.
    if (const auto problem = reflect::JsonNestingProblem(text)) {
        FailFile(source, *problem);
    }
    // The false turns off the library's exceptions: a syntax error comes back as a discarded
    // value, reported below under the source name.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        FailFile(source, "is not valid JSON");
    }
    return document;
}

void ContentJsonReader::Fail(const std::string& field, const std::string& message) const {
    ContentDiagnostic diagnostic;
    diagnostic.file = source_;
    diagnostic.field = field;
    diagnostic.message = message;
    throw ContentError(diagnostic);
}

// The result refers into the given object, so the document must outlive it. A key holding null
// counts as present and is left to the caller's kind check.
const ContentJsonReader::Json& ContentJsonReader::Member(const Json& object, const std::string& key,
                                                         const std::string& at) const {
    if (!object.is_object() || !object.contains(key)) {
        Fail(at + "/" + key, "missing");
    }
    return object.at(key);
}

float ContentJsonReader::Number(const Json& object, const std::string& key, const std::string& at) const {
    const Json& value = Member(object, key, at);
    if (!IsFiniteNumber(value)) {
        Fail(at + "/" + key, "expected a number");
    }
    return value.get<float>();
}

float ContentJsonReader::Number(const Json& object, const std::string& key, const std::string& at,
                                float fallback) const {
    // Only absence gives the fallback. A key that is there with the wrong kind, null included,
    // still fails in the call below.
    if (!object.is_object() || !object.contains(key)) {
        return fallback;
    }
    return Number(object, key, at);
}

std::string ContentJsonReader::Text(const Json& object, const std::string& key, const std::string& at) const {
    const Json& value = Member(object, key, at);
    if (!value.is_string()) {
        Fail(at + "/" + key, "expected a text");
    }
    return value.get<std::string>();
}

bool ContentJsonReader::Flag(const Json& object, const std::string& key, const std::string& at,
                             bool fallback) const {
    if (!object.is_object() || !object.contains(key)) {
        return fallback;
    }
    const Json& value = object.at(key);
    if (!value.is_boolean()) {
        Fail(at + "/" + key, "expected true or false");
    }
    return value.get<bool>();
}

Vector3 ContentJsonReader::Vector(const Json& value, const std::string& at) const {
    // The size is tested before any index is used, so [1, 2] fails here without value[2] being
    // touched.
    if (!value.is_array() || value.size() != 3 || !IsFiniteNumber(value[0]) || !IsFiniteNumber(value[1]) ||
        !IsFiniteNumber(value[2])) {
        Fail(at, "expected [x, y, z]");
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

Vector3 ContentJsonReader::Vector(const Json& object, const std::string& key, const std::string& at) const {
    // With at "/wheels/2" and key "offset", a bad value is reported at "/wheels/2/offset".
    return Vector(Member(object, key, at), at + "/" + key);
}

const ContentJsonReader::Json& ContentJsonReader::Array(const Json& object, const std::string& key,
                                                        const std::string& at) const {
    const Json& value = Member(object, key, at);
    if (!value.is_array()) {
        Fail(at + "/" + key, "expected a list");
    }
    return value;
}

} // namespace engine
