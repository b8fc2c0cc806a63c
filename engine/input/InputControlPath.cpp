#include "engine/input/InputControlPath.h"

#include "engine/input/InputDevice.h"
#include "engine/input/InputText.h"

namespace engine {

namespace {

struct ParsedPath {
    bool anyDevice = false;
    std::string layout;
    std::vector<std::string> segments;
};

std::optional<ParsedPath> Parse(std::string_view path) {
    ParsedPath parsed;
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view device = path.substr(0, slash);
    if (device == "*") {
        parsed.anyDevice = true;
    } else if (device.size() > 2 && device.front() == '<' && device.back() == '>') {
        parsed.layout = std::string(device.substr(1, device.size() - 2));
    } else {
        return std::nullopt;
    }
    parsed.segments = inputtext::Split(path.substr(slash + 1), '/');
    if (parsed.segments.empty()) {
        return std::nullopt;
    }
    return parsed;
}

bool IsUsage(std::string_view segment) {
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

bool ControlMatches(const ParsedPath& parsed, const InputControl& control) {
    if (!parsed.anyDevice && !control.device().IsOfLayout(parsed.layout)) {
        return false;
    }
    if (parsed.segments.size() == 1 && IsUsage(parsed.segments.front())) {
        const std::string& usage = parsed.segments.front();
        return control.HasUsage(std::string_view(usage).substr(1, usage.size() - 2));
    }
    const std::vector<std::string> own = inputtext::Split(control.path(), '/');
    if (own.size() != parsed.segments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (!inputtext::GlobMatches(parsed.segments[i], own[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool InputControlPath::Matches(std::string_view path, const InputControl& control) {
    const auto parsed = Parse(path);
    return parsed.has_value() && ControlMatches(*parsed, control);
}

std::vector<InputControl*> InputControlPath::FindControls(std::string_view path,
                                                          const std::vector<InputDevice*>& devices) {
    std::vector<InputControl*> found;
    const auto parsed = Parse(path);
    if (!parsed.has_value()) {
        return found;
    }
    for (InputDevice* device : devices) {
        if (!parsed->anyDevice && !device->IsOfLayout(parsed->layout)) {
            continue;
        }
        for (const auto& control : device->controls()) {
            if (ControlMatches(*parsed, *control)) {
                found.push_back(control.get());
            }
        }
    }
    return found;
}

std::optional<std::pair<std::string, std::string>>
InputControlPath::SplitLayoutAndControl(std::string_view path) {
    const auto parsed = Parse(path);
    if (!parsed.has_value() || parsed->anyDevice) {
        return std::nullopt;
    }
    std::string control;
    for (const std::string& segment : parsed->segments) {
        if (segment.find('*') != std::string::npos || IsUsage(segment)) {
            return std::nullopt;
        }
        control += (control.empty() ? "" : "/") + segment;
    }
    return std::make_pair(parsed->layout, control);
}

} // namespace engine
