/*
 * Reads an engine sound model from JSON, starting from the struct's defaults and replacing the
 * fields that are present; keys it does not know are ignored. Fields are checked as they are read
 * and the first bad one throws through Fail, so a caller gets a complete model or an exception.
 * FromBytes views its bytes as text and takes the same path.
 */
#include "engine/audio/EngineSoundModel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;

// Joins the parts as "source: field: problem". An empty source is replaced by a general name, and
// an empty field is left out for problems with the document as a whole.
[[noreturn]] void Fail(std::string_view source, std::string_view field, std::string_view problem) {
    std::string message = source.empty() ? std::string("engine sound model") : std::string(source);
    if (!field.empty()) {
        message += ": " + std::string(field);
    }
    throw std::invalid_argument(message + ": " + std::string(problem));
}

// The fallback is returned without a check, so a default has to respect lowest by itself.
float Number(const Json& root, const char* key, float fallback, float lowest, std::string_view source) {
    const auto it = root.find(key);
    if (it == root.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        Fail(source, key, "must be a number");
    }
    const float value = it->get<float>();
    // NaN and infinity both compare false against value < lowest, so they need a test of their
    // own.
    if (!std::isfinite(value) || value < lowest) {
        Fail(source, key, "must be at least " + std::to_string(lowest));
    }
    return value;
}

int WholeNumber(const Json& root, const char* key, int fallback, int lowest, int highest,
                std::string_view source) {
    const auto it = root.find(key);
    if (it == root.end()) {
        return fallback;
    }
    // This goes by how the number is written: 4 is accepted, 4.0 is not.
    if (!it->is_number_integer()) {
        Fail(source, key, "must be a whole number");
    }
    // The range is checked before narrowing to int; 4294967300 cut to 32 bits would turn into 4
    // and pass as a cylinder count.
    const auto value = it->get<long long>();
    if (value < lowest || value > highest) {
        Fail(source, key, "must be from " + std::to_string(lowest) + " to " + std::to_string(highest));
    }
    return static_cast<int>(value);
}

} // namespace

EngineSoundModel EngineSoundModel::FromJson(std::string_view json, std::string_view source) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::parse_error& error) {
        Fail(source, "", std::string("not valid JSON: ") + error.what());
    }
    if (!root.is_object()) {
        Fail(source, "", "must be a JSON object");
    }
    EngineSoundModel model;
    if (const auto it = root.find("name"); it != root.end()) {
        if (!it->is_string()) {
            Fail(source, "name", "must be a string");
        }
        model.name = it->get<std::string>();
    }
    model.sampleRate = WholeNumber(root, "sampleRate", model.sampleRate, 8000, 192000, source);
    model.cylinders = WholeNumber(root, "cylinders", model.cylinders, 1, 16, source);
    model.idleRpm = Number(root, "idleRpm", model.idleRpm, 1.0f, source);
    model.maxRpm = Number(root, "maxRpm", model.maxRpm, 1.0f, source);
    // Defaults take part here: a file that gives idleRpm 8000 and no maxRpm fails against the
    // default 7000.
    if (model.maxRpm <= model.idleRpm) {
        Fail(source, "maxRpm", "must be above idleRpm");
    }
    if (const auto it = root.find("harmonics"); it != root.end()) {
        if (!it->is_array() || it->empty() || it->size() > 16) {
            Fail(source, "harmonics", "must be a list of 1 to 16 amplitudes");
        }
        // Without this the file's amplitudes would be appended to the four default ones.
        model.harmonics.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& amplitude = (*it)[i];
            if (!amplitude.is_number() || amplitude.get<float>() < 0.0f) {
                Fail(source, "harmonics[" + std::to_string(i) + "]", "must be a number of at least 0");
            }
            model.harmonics.push_back(amplitude.get<float>());
        }
    }
    model.loadBrightness = Number(root, "loadBrightness", model.loadBrightness, 0.0f, source);
    model.offLoadLevel = Number(root, "offLoadLevel", model.offLoadLevel, 0.0f, source);
    model.noise = Number(root, "noise", model.noise, 0.0f, source);
    model.noiseCutoff = Number(root, "noiseCutoff", model.noiseCutoff, 0.0f, source);
    model.speedNoise = Number(root, "speedNoise", model.speedNoise, 0.0f, source);
    // The lower limit of 1 keeps the synthesiser's division by this speed well defined.
    model.speedForFullNoise = Number(root, "speedForFullNoise", model.speedForFullNoise, 1.0f, source);
    model.shiftDipSeconds = Number(root, "shiftDipSeconds", model.shiftDipSeconds, 0.0f, source);
    model.smoothingSeconds = Number(root, "smoothingSeconds", model.smoothingSeconds, 0.0f, source);
    // Number checks only a lower limit. With 1.5 the weight of the upper harmonics at zero
    // throttle would be 1 - 1.5 = -0.5, turning them upside down.
    if (model.loadBrightness > 1.0f) {
        Fail(source, "loadBrightness", "must be at most 1");
    }
    return model;
}

EngineSoundModel EngineSoundModel::FromBytes(std::span<const std::byte> bytes, std::string_view source) {
    return FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), source);
}

} // namespace engine
