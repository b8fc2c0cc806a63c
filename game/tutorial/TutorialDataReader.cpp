/*
 * Reads typed fields out of JSON objects and turns a field of the wrong kind into a problem line.
 * Fail sets the failed flag and appends to the caller's shared list, while the getters return a
 * fallback or null, so that reading can go on and gather further problems. The flag is never
 * reset: one report settles the verdict, whatever is read afterwards.
 */
#include "game/tutorial/TutorialDataReader.h"

namespace Zentavo::Tutorial {

void TutorialDataReader::Fail(const std::string& message) {
    failed = true;
    problems->push_back(file + ": " + (node.empty() ? std::string() : node + ": ") + message);
}

bool TutorialDataReader::Bool(const Json& object, const char* field, bool fallback) {
    if (!object.contains(field)) {
        return fallback;
    }
    if (!object.at(field).is_boolean()) {
        Fail(std::string("\"") + field + "\" must be true or false");
        return fallback;
    }
    return object.at(field).get<bool>();
}

int TutorialDataReader::Int(const Json& object, const char* field, int fallback) {
    if (!object.contains(field)) {
        return fallback;
    }
    // A value written as 3.0 is a floating-point number to the JSON library and is refused here,
    // while Double takes both 3 and 3.0.
    if (!object.at(field).is_number_integer()) {
        Fail(std::string("\"") + field + "\" must be a whole number");
        return fallback;
    }
    return object.at(field).get<int>();
}

float TutorialDataReader::Float(const Json& object, const char* field, float fallback) {
    return static_cast<float>(Double(object, field, fallback));
}

double TutorialDataReader::Double(const Json& object, const char* field, double fallback) {
    if (!object.contains(field)) {
        return fallback;
    }
    if (!object.at(field).is_number()) {
        Fail(std::string("\"") + field + "\" must be a number");
        return fallback;
    }
    return object.at(field).get<double>();
}

std::string TutorialDataReader::String(const Json& object, const char* field, const std::string& fallback) {
    if (!object.contains(field)) {
        return fallback;
    }
    if (!object.at(field).is_string()) {
        Fail(std::string("\"") + field + "\" must be a text");
        return fallback;
    }
    return object.at(field).get<std::string>();
}

std::optional<std::string> TutorialDataReader::RequiredString(const Json& object, const char* field) {
    // A wrong kind or an empty text counts as missing too; String lets an empty text through.
    if (!object.contains(field) || !object.at(field).is_string() ||
        object.at(field).get<std::string>().empty()) {
        Fail(std::string("\"") + field + "\" is missing");
        return std::nullopt;
    }
    return object.at(field).get<std::string>();
}

const TutorialDataReader::Json* TutorialDataReader::RequiredObject(const Json& object, const char* field) {
    if (!object.contains(field) || !object.at(field).is_object()) {
        Fail(std::string("\"") + field + "\" is missing");
        return nullptr;
    }
    // Points into the caller's JSON, so it must not be used after that object is changed or
    // destroyed.
    return &object.at(field);
}

} // namespace Zentavo::Tutorial
