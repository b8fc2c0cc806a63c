/*
 * Turns the look's JSON text into a FrontEndLook, starting from the built-in values and
 * overwriting the fields that read well. Current loads the file on first use and keeps the result
 * for the rest of the run. FromJson parses the text and hands the root to a FieldReader, whose
 * methods each check one field before they write to the look. Problems come back as one error
 * string, which the loader logs together with the path.
 */
#include "engine/frontend/FrontEndLook.h"

#include "engine/frontend/RichText.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads fields of one JSON object into existing values. An absent field is no error and leaves its
// target alone. Holds references to the root and the error string, so both must outlive it.
class FieldReader {
public:
    FieldReader(const Json& root, std::string* error) : root(root), error(error) {}

    void ReadColor(const char* name, Color& into) {
        if (!root.contains(name)) {
            return;
        }
        const Json& value = root.at(name);
        const std::optional<Color> color =
            value.is_string() ? RichText::ParseColor(value.get<std::string>()) : std::nullopt;
        if (!color) {
            Fail(name, "a colour such as \"#2B2F36\"");
            return;
        }
        into = *color;
    }

    void ReadColors(const char* name, std::vector<Color>& into) {
        if (!root.contains(name)) {
            return;
        }
        const Json& value = root.at(name);
        // Gathered aside first, so one bad entry leaves the whole earlier list in place instead of
        // half a new one.
        std::vector<Color> colors;
        // Anything but an array is walked as an empty list and so ends in the failure below.
        for (const Json& entry : value.is_array() ? value : Json::array()) {
            const std::optional<Color> color =
                entry.is_string() ? RichText::ParseColor(entry.get<std::string>()) : std::nullopt;
            if (!color) {
                Fail(name, "a list of colours");
                return;
            }
            colors.push_back(*color);
        }
        if (colors.empty()) {
            Fail(name, "a list of colours");
            return;
        }
        into = std::move(colors);
    }

    void ReadNumber(const Json& at, const char* name, float& into, float min) {
        if (!at.contains(name)) {
            return;
        }
        const Json& value = at.at(name);
        // The type is tested first, because get<float> throws on a value such as a string. The
        // minimum itself is accepted.
        if (!value.is_number() || value.get<float>() < min) {
            Fail(name, "a number of at least " + std::to_string(min));
            return;
        }
        into = value.get<float>();
    }

    void ReadCanvas(CanvasScaling& canvas) {
        if (!root.contains("canvas")) {
            return;
        }
        const Json& value = root.at("canvas");
        if (!value.is_object()) {
            Fail("canvas", "an object");
            return;
        }
        if (value.contains("referenceResolution")) {
            const Json& size = value.at("referenceResolution");
            // Shape and types are checked before the sizes are read; the order of these conditions
            // matters.
            if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() ||
                size[0].get<float>() <= 0.0f || size[1].get<float>() <= 0.0f) {
                Fail("canvas.referenceResolution", "two sizes above 0");
            } else {
                canvas.referenceResolution = {size[0].get<float>(), size[1].get<float>()};
            }
        }
        ReadNumber(value, "matchWidthOrHeight", canvas.matchWidthOrHeight, 0.0f);
    }

private:
    void Fail(const std::string& name, const std::string& wanted) {
        // Only the first failure is kept; later bad fields still keep their old values but are not
        // named.
        if (error != nullptr && error->empty()) {
            *error = "field \"" + name + "\" needs " + wanted;
        }
    }

    const Json& root;
    std::string* error;
};

FrontEndLook LoadFromContent() {
    const std::filesystem::path path =
        std::filesystem::path(Application::contentPath()) / "frontend" / "Look.json";
    std::ifstream file(path);
    if (!file) {
        Debug::LogWarning("No " + path.string() + "; the window uses its built-in look.");
        return {};
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    FrontEndLook look = FrontEndLook::FromJson(text.str(), &error);
    if (!error.empty()) {
        Debug::LogWarning(path.string() + ": " + error);
    }
    return look;
}

} // namespace

const FrontEndLook& FrontEndLook::Current() {
    // Initialised once, on the first call, so later edits to the file show after a restart.
    static const FrontEndLook look = LoadFromContent();
    return look;
}

FrontEndLook FrontEndLook::FromJson(const std::string& json, std::string* error) {
    FrontEndLook look;
    // With exceptions turned off, broken text gives a discarded value, which the next check
    // catches.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error != nullptr) {
            *error = "not a JSON object";
        }
        return look;
    }
    // The order of the reads decides which bad field is reported when there are several.
    FieldReader read(root, error);
    read.ReadCanvas(look.canvas);
    read.ReadColor("menuBackground", look.menuBackground);
    read.ReadNumber(root, "placeholderRadius", look.placeholderRadius, 0.0f);
    read.ReadColors("spriteColors", look.spriteColors);
    read.ReadColor("skyHorizon", look.skyHorizon);
    read.ReadColor("skyTop", look.skyTop);
    read.ReadColor("grass", look.grass);
    read.ReadColor("asphalt", look.asphalt);
    read.ReadColor("roadLine", look.roadLine);
    read.ReadColor("kerbRed", look.kerbRed);
    read.ReadColor("kerbWhite", look.kerbWhite);
    read.ReadColor("checkpoint", look.checkpoint);
    read.ReadColor("shadow", look.shadow);
    read.ReadColor("window", look.window);
    read.ReadColor("playerMarker", look.playerMarker);
    read.ReadColors("carBodies", look.carBodies);
    read.ReadColor("rims", look.rims);
    read.ReadColor("calipers", look.calipers);
    return look;
}

Color FrontEndLook::SpriteColor(int index) const {
    if (index < 0 || spriteColors.empty()) {
        return Color::white();
    }
    // Indices past the end wrap round: with two colours, index 5 gives the second. The empty list
    // was ruled out above, so the modulo has a divisor.
    return spriteColors[static_cast<std::size_t>(index) % spriteColors.size()];
}

} // namespace engine
