/*
 * Turns the services JSON into a settings struct that starts from its defaults, so an absent
 * member changes nothing. Load reads the file and passes its text to FromJsonText, which gathers
 * the problems it meets in one string instead of stopping at the first. The result is all or
 * nothing: one noted problem discards the values that did parse.
 */
#include "game/services/OutsideServicesSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Zentavo::ThirdParty {

namespace {

using Json = nlohmann::json;

// The target keeps its earlier value when the member is absent or of the wrong type, and only the
// wrong type is noted. The message gives the member's name without its value, which may be the
// server key.
template <class T> void Read(const Json& object, const char* name, T& into, std::string& problems) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return;
    }
    try {
        into = found->get<T>();
    } catch (const Json::exception&) {
        problems += std::string(problems.empty() ? "" : "; ") + "\"" + name + "\" has the wrong type";
    }
}

} // namespace

OutsideServicesSettings OutsideServicesSettings::FromJsonText(const std::string& text, std::string* error) {
    OutsideServicesSettings settings;
    std::string problems;
    // With false as the third argument a syntax error throws nothing and gives a discarded value.
    // That is not an object either, so broken text and a JSON array take the same branch.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        problems = "it is not a JSON object";
    } else {
        if (const auto backend = root.find("backend"); backend != root.end() && backend->is_object()) {
            std::string kind = "embedded";
            Read(*backend, "kind", kind, problems);
            if (kind != "embedded" && kind != "nakama") {
                problems += std::string(problems.empty() ? "" : "; ") + "unknown backend kind";
            }
            settings.useNakama = kind == "nakama";
            Read(*backend, "host", settings.nakama.host, problems);
            Read(*backend, "port", settings.nakama.port, problems);
            Read(*backend, "serverKey", settings.nakama.serverKey, problems);
            Read(*backend, "useTls", settings.nakama.useTls, problems);
            Read(*backend, "titleId", settings.titleId, problems);
        }
        if (const auto names = root.find("displayNames"); names != root.end()) {
            std::vector<std::string> list;
            Read(root, "displayNames", list, problems);
            if (!list.empty()) {
                settings.displayName = list[0];
            }
            if (list.size() > 1) {
                settings.secondDisplayName = list[1];
            }
        }
        if (const auto ads = root.find("ads"); ads != root.end() && ads->is_object()) {
            std::string simulate = "watched";
            Read(*ads, "simulate", simulate, problems);
            settings.simulatedAd = simulate == "skipped"  ? SimulatedAdOutcome::Skipped
                                   : simulate == "failed" ? SimulatedAdOutcome::Failed
                                                          : SimulatedAdOutcome::Watched;
        }
    }
    if (error != nullptr) {
        *error = problems;
    }
    // For example, kind "nakama" beside a titleId of 5 gives the plain defaults, so useNakama is
    // false again.
    return problems.empty() ? settings : OutsideServicesSettings{};
}

OutsideServicesSettings OutsideServicesSettings::Load(const std::filesystem::path& folder,
                                                      std::string* error) {
    std::ifstream file(folder / FileName, std::ios::binary);
    if (!file) {
        if (error != nullptr) {
            error->clear();
        }
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return FromJsonText(text.str(), error);
}

} // namespace Zentavo::ThirdParty
