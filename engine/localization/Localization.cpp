/*
 * Keeps the loaded languages in one shared list, picks the current one from the stored player
 * choice, and looks up texts and fills in their parameters. LoadFolder replaces the list and
 * merges files of the same language. Current works out the choice anew on each call, so lookups
 * follow a changed preference or a reloaded list at once. Pointers into the list, such as the one
 * Current returns, hold only until languages are added or cleared.
 */
#include "engine/localization/Localization.h"

#include "engine/localization/RightToLeftText.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The list is built on the first call, so it exists even for code that runs while other static
// objects are being set up.
std::vector<Language>& Loaded() {
    static std::vector<Language> languages;
    return languages;
}

// A disabled language counts as not found, so it can be neither chosen nor restored from the
// stored choice.
const Language* FindEnabled(std::string_view name) {
    const auto& languages = Loaded();
    const auto found = std::find_if(languages.begin(), languages.end(),
                                    [name](const Language& l) { return l.enabled && l.name == name; });
    return found == languages.end() ? nullptr : &*found;
}

// Prefers an enabled language with the code "en", then the first enabled one in list order. The
// result is nullptr only when none is enabled.
const Language* DefaultLanguage() {
    const auto& languages = Loaded();
    const auto english = std::find_if(languages.begin(), languages.end(),
                                      [](const Language& l) { return l.enabled && l.code == "en"; });
    if (english != languages.end()) {
        return &*english;
    }
    const auto first =
        std::find_if(languages.begin(), languages.end(), [](const Language& l) { return l.enabled; });
    return first == languages.end() ? nullptr : &*first;
}

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    // Binary mode keeps the bytes as they are, with no line-end conversion on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

} // namespace

bool Localization::LoadFolder(const std::string& folder, std::string* error) {
    std::error_code failure;
    std::vector<std::filesystem::path> files;
    // With the error code passed in, a folder that cannot be opened does not throw: the loop runs
    // zero times and the check below reports it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (failure) {
        if (error != nullptr) {
            *error = folder + ": " + failure.message();
        }
        return false;
    }
    // Directory order is unspecified. Sorting makes the order of the languages, and which file
    // wins a repeated term, the same on every run.
    std::sort(files.begin(), files.end());
    // Done only after the listing worked, so a folder that cannot be opened leaves the old
    // languages loaded. From here on a bad file is noted and skipped, and the rest still load.
    Clear();
    std::string problems;
    for (const auto& file : files) {
        std::string text;
        std::string why;
        std::optional<Language> language;
        if (!ReadFile(file, text)) {
            why = "cannot be read";
        } else {
            language = Language::Parse(text, file.stem().string(), &why);
        }
        if (language) {
            // Several files may carry one language, each area of the game its own terms.
            auto& languages = Loaded();
            // Files are matched by language name, not by code. The first file also settles code,
            // direction and the enabled flag; later ones contribute only terms.
            const auto same = std::find_if(languages.begin(), languages.end(),
                                           [&](const Language& l) { return l.name == language->name; });
            if (same == languages.end()) {
                AddLanguage(std::move(*language));
                continue;
            }
            for (auto& [key, value] : language->terms) {
                // An existing key is not overwritten: if a.json and b.json both give "ANY", the
                // text from a.json stays and b.json is reported.
                if (!same->terms.emplace(key, std::move(value)).second) {
                    problems += (problems.empty() ? "" : "\n") + file.string() + ": term \"" + key +
                                "\" is already given by an earlier file";
                }
            }
        } else {
            problems += (problems.empty() ? "" : "\n") + file.string() + ": " + why;
        }
    }
    if (error != nullptr) {
        *error = problems;
    }
    // A false result can still mean a partial load, with the good files and terms in the list.
    return problems.empty();
}

bool Localization::LoadContent(std::string* error) {
    return LoadFolder(Application::contentPath() + "/translations", error);
}

void Localization::AddLanguage(Language language) {
    auto& languages = Loaded();
    // A language of the same name is replaced whole, terms included, and keeps its place in the
    // list.
    const auto same = std::find_if(languages.begin(), languages.end(),
                                   [&](const Language& l) { return l.name == language.name; });
    if (same != languages.end()) {
        *same = std::move(language);
    } else {
        languages.push_back(std::move(language));
    }
}

void Localization::Clear() {
    Loaded().clear();
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const auto& language : Loaded()) {
        if (language.enabled) {
            names.push_back(language.name);
        }
    }
    return names;
}

const Language* Localization::Current() {
    // A stored name that no enabled language carries falls through to the default; the stored
    // value itself is left alone.
    if (const Language* chosen = FindEnabled(PlayerPrefs::GetString(LanguageStorageKey))) {
        return chosen;
    }
    return DefaultLanguage();
}

std::string Localization::CurrentLanguage() {
    const Language* current = Current();
    return current == nullptr ? std::string() : current->name;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    const Language* chosen = FindEnabled(name);
    if (chosen == nullptr) {
        return false;
    }
    // Compared before the preference is written, because Current reads it; after the write both
    // sides would be the same language. Picking the language that is already the default thus
    // stores the choice but raises no event.
    const bool changed = Current() != chosen;
    PlayerPrefs::SetString(LanguageStorageKey, name);
    if (changed) {
        // Raised after the write, so a listener that asks for the current language gets the new
        // one.
        LanguageChanged.Raise();
    }
    return true;
}

bool Localization::IsRightToLeft() {
    const Language* current = Current();
    return current != nullptr && current->rightToLeft;
}

bool Localization::HasTerm(std::string_view key) {
    const Language* current = Current();
    return current != nullptr && current->terms.find(key) != current->terms.end();
}

std::optional<std::string> Localization::Translate(std::string_view key) {
    const Language* current = Current();
    if (current == nullptr) {
        return std::nullopt;
    }
    const auto found = current->terms.find(key);
    // A key missing here is not searched for in the default language; the caller decides what to
    // show instead.
    if (found == current->terms.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string Localization::ApplyParameters(std::string_view text,
                                          const std::map<std::string, std::string, std::less<>>& parameters,
                                          bool localizeParameters) {
    // Copies the text and swaps each known {name} for its value: "You need {X} more" with X set to
    // "3" gives "You need 3 more". An unknown name stays in the text, braces included.
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto parameter = parameters.find(name);
        // Only the opening brace is copied and the scan resumes right behind it, so a placeholder
        // further in is still found. In "{a{X}" the first name read is "a{X"; the brace goes out,
        // then X is replaced, which gives "{a3" for X = "3".
        if (parameter == parameters.end() || name.find('{') != std::string_view::npos) {
            out.append(text.substr(at, open + 1 - at));
            at = open + 1;
            continue;
        }
        out.append(text.substr(at, open - at));
        std::string value = parameter->second;
        // "@ANY" stands for the term ANY and stays "@ANY" if there is no such term. A lone "@" is
        // plain text.
        if (localizeParameters && value.size() > 1 && value.front() == '@') {
            if (auto translated = Translate(std::string_view(value).substr(1))) {
                // The display fix covers just the inserted translation, not the text around it.
                value =
                    IsRightToLeft() ? RightToLeftText::FixForDisplay(*translated) : std::move(*translated);
            }
        }
        out += value;
        // The scan goes on in the source text, not in the inserted value, so braces within a value
        // are never expanded and cannot cause a loop.
        at = close + 1;
    }
    // Adds what is left, including an opening brace that was never closed. If the text ended with
    // a placeholder, the rest is empty.
    out.append(text.substr(at));
    return out;
}

} // namespace engine
