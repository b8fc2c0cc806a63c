/*
 * Turns JSON descriptions into trees of UI objects in two stages. Parse copies the document, lets
 * CheckElement verify it and expand its includes in place, then lets CheckPaths verify names that
 * refer to other elements; the first problem becomes an error text with its location. Instantiate
 * builds from that checked copy with the same Read functions, now given an empty location. The
 * root stays inactive while BuildElement adds the parts, queued wiring connects distant elements,
 * and only then is the root activated. Building leaves the layout unchanged, so one layout can be
 * instantiated repeatedly.
 */
#include "engine/ui/UILayout.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/storage/FileWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/NamedButton.h"
#include "engine/ui/NamedToggle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

using json = nlohmann::json;

// An include chain this deep is a mistake in the files, not a design.
constexpr int MaxIncludeDepth = 8;

// Joins the location and the problem, as in "menu.json/children/2/name: ...". Parse and Load catch
// it and hand the text to their caller.
struct LayoutError : std::runtime_error {
    LayoutError(const std::string& at, const std::string& what) : std::runtime_error(at + ": " + what) {}
};

// The members a layout may use, by part; the empty key stands for the element itself. A new member
// must be added here as well as in the code that reads it, or CheckMembers rejects the layouts
// that use it.
const std::map<std::string, std::set<std::string>>& KnownMembers() {
    static const std::map<std::string, std::set<std::string>> members{
        {"",
         {"name", "active", "rect", "image", "text", "button", "toggle", "toggleGroup", "slider", "scroll",
          "layout", "fitter", "canvasGroup", "include", "children"}},
        {"rect", {"anchor", "anchorMin", "anchorMax", "pivot", "position", "size"}},
        {"image", {"sprite", "color", "type", "fill", "amount", "raycast"}},
        {"text", {"key", "value", "size", "align", "color", "params", "raycast", "rich"}},
        {"button", {"name", "category", "events", "multipleClicks"}},
        {"toggle", {"name", "category", "on", "group", "events"}},
        {"toggleGroup", {"allowSwitchOff"}},
        {"slider", {"min", "max", "value", "whole"}},
        {"scroll", {"horizontal", "vertical", "viewport", "content"}},
        {"layout", {"kind", "spacing", "padding", "cell", "cellSpacing", "columns"}},
        {"fitter", {"horizontal", "vertical"}},
        {"canvasGroup", {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"}},
    };
    return members;
}

// Refusing unknown members turns a misspelt name into an error instead of a silently used default.
// The kind must be a key of KnownMembers, because at() throws for others.
void CheckMembers(const json& object, const std::string& kind, const std::string& at) {
    if (!object.is_object()) {
        throw LayoutError(at,
                          (kind.empty() ? std::string("an element") : "\"" + kind + "\"") + " is an object");
    }
    const auto& known = KnownMembers().at(kind);
    for (const auto& [key, value] : object.items()) {
        if (!known.contains(key)) {
            throw LayoutError(at, "unknown member \"" + key + "\"");
        }
    }
}

// Whole numbers pass as well as fractions, but a pair with a missing or third entry is refused
// rather than filled up or cut.
Vector2 ReadVector(const json& value, const std::string& at) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw LayoutError(at, "a pair of numbers [x, y] is required");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

// Gives -1 for any other character, which ReadColor detects by its sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Accepts two notations with different scales. Array channels are taken as written, with no
// division or clamping, while each pair of hexadecimal digits is scaled to the range 0 to 1. Alpha
// is 1 when only three channels are given.
Color ReadColor(const json& value, const std::string& at) {
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                throw LayoutError(at, "colour channels are numbers");
            }
            channels[i] = value[i].get<float>();
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    // A value that is no string becomes an empty text and fails the length test, so numbers,
    // objects and arrays of a wrong length share one error message.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        throw LayoutError(at, "a colour is \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    // The length is 7 or 9 here, so text[i + 1] always exists. For "#FF8000" the pairs give 255, 8
    // * 16 + 0 = 128 and 0, which become 1, about 0.502 and 0.
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            throw LayoutError(at, "\"" + text + "\" is not a hexadecimal colour");
        }
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Corners as fractions of the parent. Equal min and max on an axis mean a fixed point there,
// different ones mean that the element stretches along it.
struct Anchor {
    Vector2 min;
    Vector2 max;
};

// The vertical axis points up, so the words for the top edge have y = 1 and those for the bottom
// edge y = 0.
Anchor ReadAnchor(const std::string& word, const std::string& at) {
    static const std::map<std::string, Anchor> anchors{
        {"stretch", {{0, 0}, {1, 1}}},      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},   {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"top-left", {{0, 1}, {0, 1}}},     {"top-right", {{1, 1}, {1, 1}}},
        {"bottom-left", {{0, 0}, {0, 0}}},  {"bottom-right", {{1, 0}, {1, 0}}},
        {"top-stretch", {{0, 1}, {1, 1}}},  {"bottom-stretch", {{0, 0}, {1, 0}}},
        {"left-stretch", {{0, 0}, {0, 1}}}, {"right-stretch", {{1, 0}, {1, 1}}},
    };
    const auto found = anchors.find(word);
    if (found == anchors.end()) {
        throw LayoutError(at, "unknown anchor \"" + word + "\"");
    }
    return found->second;
}

// Looks up an optional word in its table. An absent member gives the fallback, but a value that is
// no string or not in the table is an error that lists the choices, in alphabetical order because
// the map is sorted.
template <class Enum>
Enum ReadWord(const json& object, const char* key, const std::map<std::string, Enum>& words, Enum fallback,
              const std::string& at) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    const auto word = found->is_string() ? words.find(found->get<std::string>()) : words.end();
    if (word == words.end()) {
        std::string choices;
        for (const auto& [name, value] : words) {
            choices += (choices.empty() ? "" : ", ") + name;
        }
        throw LayoutError(at + "/" + key, "one of " + choices);
    }
    return word->second;
}

// This table and the similar ones below serve both the checks and the building, so a word added to
// one of them is accepted and understood at the same time.
const std::map<std::string, Image::Type>& ImageTypes() {
    static const std::map<std::string, Image::Type> words{{"simple", Image::Type::Simple},
                                                          {"sliced", Image::Type::Sliced},
                                                          {"tiled", Image::Type::Tiled},
                                                          {"filled", Image::Type::Filled}};
    return words;
}

const std::map<std::string, Image::FillMethod>& FillMethods() {
    static const std::map<std::string, Image::FillMethod> words{{"horizontal", Image::FillMethod::Horizontal},
                                                                {"vertical", Image::FillMethod::Vertical},
                                                                {"radial90", Image::FillMethod::Radial90},
                                                                {"radial180", Image::FillMethod::Radial180},
                                                                {"radial360", Image::FillMethod::Radial360}};
    return words;
}

const std::map<std::string, Text::Alignment>& Alignments() {
    static const std::map<std::string, Text::Alignment> words{{"left", Text::Alignment::Left},
                                                              {"center", Text::Alignment::Center},
                                                              {"right", Text::Alignment::Right}};
    return words;
}

// Selects the layout group class that ApplyLayout adds to the object.
enum class LayoutKind { Vertical, Horizontal, Grid };

const std::map<std::string, LayoutKind>& LayoutKinds() {
    static const std::map<std::string, LayoutKind> words{{"vertical", LayoutKind::Vertical},
                                                         {"horizontal", LayoutKind::Horizontal},
                                                         {"grid", LayoutKind::Grid}};
    return words;
}

// Without required, an absent member and an empty text look alike to the caller. With it, only
// absence is an error; an empty text still passes and needs its own check, as the element name
// gets in CheckElement.
std::string ReadString(const json& object, const char* key, const std::string& at, bool required = false) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required) {
            throw LayoutError(at, "member \"" + std::string(key) + "\" is required");
        }
        return {};
    }
    if (!found->is_string()) {
        throw LayoutError(at + "/" + key, "a text is required");
    }
    return found->get<std::string>();
}

// Only an absent member gives the fallback; one that is present with a null value fails like any
// other wrong type.
float ReadNumber(const json& object, const char* key, float fallback, const std::string& at) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_number()) {
        throw LayoutError(at + "/" + key, "a number is required");
    }
    return found->get<float>();
}

// Numbers are not taken for flags, so 0 or 1 is an error here.
bool ReadBool(const json& object, const char* key, bool fallback, const std::string& at) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_boolean()) {
        throw LayoutError(at + "/" + key, "true or false is required");
    }
    return found->get<bool>();
}

// An absent list is an empty one. A wrong entry is reported at the list's location, without its
// index.
std::vector<std::string> ReadStrings(const json& object, const char* key, const std::string& at) {
    std::vector<std::string> values;
    const auto found = object.find(key);
    if (found == object.end()) {
        return values;
    }
    if (!found->is_array()) {
        throw LayoutError(at + "/" + key, "a list of texts is required");
    }
    for (const auto& value : *found) {
        if (!value.is_string()) {
            throw LayoutError(at + "/" + key, "a list of texts is required");
        }
        values.push_back(value.get<std::string>());
    }
    return values;
}

// The name goes into the path as it is, so both ReadDocument and Exists test it with
// IsSafeFileName before the file system is touched.
std::string FilePath(const std::string& name) {
    return Application::contentPath() + "/ui/" + name + ".json";
}

// The location passed in is that of the request, such as the include member, so a missing file is
// reported where it was asked for.
json ReadDocument(const std::string& name, const std::string& at) {
    if (!FileWriter::IsSafeFileName(name + ".json")) {
        throw LayoutError(at, "\"" + name + "\" is not a layout name");
    }
    std::ifstream in(FilePath(name));
    if (!in) {
        throw LayoutError(at, "no layout \"" + name + "\" (" + FilePath(name) + " cannot be read)");
    }
    // Parsing with exceptions turned off marks bad syntax as a discarded value, which lets the
    // error name the file.
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        throw LayoutError(at, FilePath(name) + " is not valid JSON");
    }
    return document;
}

// Checks one element and its subtree, replacing each include by the included root.
void CheckElement(json& element, const std::string& at, std::vector<std::string>& includeChain) {
    // Has to come first, since the steps below rely on the element being an object.
    CheckMembers(element, "", at);
    const std::string name = ReadString(element, "name", at, true);
    // A slash separates the steps of a scroll path, so FindPath could never reach an element with
    // one in its name.
    if (name.empty() || name.find('/') != std::string::npos) {
        throw LayoutError(at + "/name", "a name is a non-empty text without '/'");
    }
    ReadBool(element, "active", true, at);
    // The parts are known to be objects after this loop, which the find and contains calls on them
    // below depend on.
    for (const char* part : {"rect", "image", "text", "button", "toggle", "toggleGroup", "slider", "scroll",
                             "layout", "fitter", "canvasGroup"}) {
        if (const auto found = element.find(part); found != element.end()) {
            CheckMembers(*found, part, at + "/" + part);
        }
    }
    if (const auto rect = element.find("rect"); rect != element.end()) {
        // The values read in these checks are thrown away; the calls matter for the errors they
        // raise. ApplyRect reads the same members again.
        if (rect->contains("anchor")) {
            ReadAnchor(ReadString(*rect, "anchor", at + "/rect"), at + "/rect/anchor");
        }
        for (const char* key : {"anchorMin", "anchorMax", "pivot", "position", "size"}) {
            if (rect->contains(key)) {
                ReadVector(rect->at(key), at + "/rect/" + key);
            }
        }
    }
    for (const char* part : {"image", "text"}) {
        // ReadColor has no fallback, so it is called only when the member is there.
        if (const auto found = element.find(part); found != element.end() && found->contains("color")) {
            ReadColor(found->at("color"), at + "/" + part + "/color");
        }
    }
    if (element.contains("image")) {
        ReadWord(element["image"], "type", ImageTypes(), Image::Type::Simple, at + "/image");
        ReadWord(element["image"], "fill", FillMethods(), Image::FillMethod::Horizontal, at + "/image");
        ReadNumber(element["image"], "amount", 1.0f, at + "/image");
        ReadString(element["image"], "sprite", at + "/image");
    }
    if (element.contains("text")) {
        ReadWord(element["text"], "align", Alignments(), Text::Alignment::Left, at + "/text");
        ReadNumber(element["text"], "size", 0.0f, at + "/text");
        ReadString(element["text"], "key", at + "/text");
        ReadString(element["text"], "value", at + "/text");
    }
    if (element.contains("layout")) {
        const json& layout = element["layout"];
        ReadWord(layout, "kind", LayoutKinds(), LayoutKind::Vertical, at + "/layout");
        for (const char* key : {"cell", "cellSpacing"}) {
            if (layout.contains(key)) {
                ReadVector(layout[key], at + "/layout/" + key);
            }
        }
        if (const auto padding = layout.find("padding"); padding != layout.end()) {
            // The size test precedes the element test, and ApplyLayout later relies on exactly
            // four numbers being present.
            const bool numbers =
                padding->is_array() && padding->size() == 4 &&
                std::all_of(padding->begin(), padding->end(), [](const json& v) { return v.is_number(); });
            if (!numbers) {
                throw LayoutError(at + "/layout/padding", "[left, right, top, bottom] is required");
            }
        }
    }
    // Plain numbers and flags of every part, so that building never meets a wrong type.
    static const std::map<std::string, std::pair<std::vector<const char*>, std::vector<const char*>>> scalars{
        {"image", {{}, {"raycast"}}},
        {"text", {{}, {"raycast", "rich"}}},
        {"button", {{}, {"multipleClicks"}}},
        {"toggle", {{}, {"on"}}},
        {"toggleGroup", {{}, {"allowSwitchOff"}}},
        {"slider", {{"min", "max", "value"}, {"whole"}}},
        {"scroll", {{}, {"horizontal", "vertical"}}},
        {"layout", {{"spacing", "columns"}, {}}},
        {"fitter", {{}, {"horizontal", "vertical"}}},
        {"canvasGroup", {{"alpha"}, {"interactable", "blocksRaycasts", "ignoreParentGroups"}}},
    };
    // The first list of each entry holds numbers, the second flags. The fallbacks have no effect,
    // as the results are dropped. A new number or flag belongs in this table too.
    for (const auto& [part, keys] : scalars) {
        if (const auto found = element.find(part); found != element.end()) {
            for (const char* key : keys.first) {
                ReadNumber(*found, key, 0.0f, at + "/" + part);
            }
            for (const char* key : keys.second) {
                ReadBool(*found, key, false, at + "/" + part);
            }
        }
    }
    if (element.contains("button")) {
        ReadString(element["button"], "name", at + "/button", true);
        ReadStrings(element["button"], "events", at + "/button");
    }
    if (element.contains("toggle")) {
        ReadString(element["toggle"], "name", at + "/toggle", true);
        ReadStrings(element["toggle"], "events", at + "/toggle");
    }
    if (const auto text = element.find("text"); text != element.end()) {
        if (const auto params = text->find("params"); params != text->end()) {
            if (!params->is_object()) {
                throw LayoutError(at + "/text/params", "an object of texts is required");
            }
            for (const auto& [key, value] : params->items()) {
                if (!value.is_string()) {
                    throw LayoutError(at + "/text/params/" + key, "a text is required");
                }
            }
        }
    }
    // Sibling names must differ so that a path leads to one element. The same name under different
    // parents is fine.
    std::set<std::string> childNames;
    if (const auto include = element.find("include"); include != element.end()) {
        if (element.contains("children")) {
            throw LayoutError(at, "an element has either \"include\" or \"children\"");
        }
        const std::string included = ReadString(element, "include", at);
        // The chain holds the layouts being expanded, from the outermost to the current one. If a
        // includes b and b includes a, the chain is a, b when the second a is met, and the loop is
        // refused before the file is read again.
        if (std::find(includeChain.begin(), includeChain.end(), included) != includeChain.end()) {
            throw LayoutError(at + "/include", "\"" + included + "\" includes itself");
        }
        // The outermost layout counts as well: the chain starts with one entry, so at most seven
        // includes can be nested under it.
        if (static_cast<int>(includeChain.size()) >= MaxIncludeDepth) {
            throw LayoutError(at + "/include", "includes nested too deep");
        }
        json child = ReadDocument(included, at + "/include");
        includeChain.push_back(included);
        // Locations restart at the included file's name, so an error points into the file that
        // contains it.
        CheckElement(child, included + ".json", includeChain);
        // Taken off again so that a sibling may include the same layout; only nesting a layout in
        // itself is refused.
        includeChain.pop_back();
        element.erase("include");
        // The included root becomes the only child rather than being merged, so the including
        // element keeps its own name, rectangle and parts. The child has been checked already,
        // hence the return.
        element["children"] = json::array({std::move(child)});
        return;
    }
    if (const auto children = element.find("children"); children != element.end()) {
        if (!children->is_array()) {
            throw LayoutError(at + "/children", "a list of elements is required");
        }
        for (std::size_t i = 0; i < children->size(); ++i) {
            const std::string childAt = at + "/children/" + std::to_string(i);
            CheckElement(children->at(i), childAt, includeChain);
            // The name can be read directly because CheckElement has just made sure that it is a
            // text.
            if (!childNames.insert(children->at(i)["name"].get<std::string>()).second) {
                throw LayoutError(childAt + "/name", "a second child named \"" +
                                                         children->at(i)["name"].get<std::string>() + "\"");
            }
        }
    }
}

// Follows child names downwards; the starting element is not part of the path. For
// "Viewport/Content" the first step ends at the slash at index 8, the search goes on from 9, and
// Content is last as no slash follows. An empty step, as from a trailing slash, matches nothing
// because names are never empty. Elements must have passed CheckElement, which ensures each child
// has a name.
const json* FindPath(const json& from, const std::string& path) {
    const json* at = &from;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const json* next = nullptr;
        if (const auto children = at->find("children"); children != at->end()) {
            for (const auto& child : *children) {
                if (child["name"] == name) {
                    next = &child;
                }
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
        if (slash == std::string::npos) {
            return at;
        }
        start = slash + 1;
    }
    return nullptr;
}

// Paths name elements that exist: a toggle's group is an ancestor of that name, scroll parts lie
// under the scroll view.
void CheckPaths(const json& element, std::vector<const json*>& ancestors, const std::string& at) {
    // Runs on the expanded tree, so the group may be declared in a layout that includes this one.
    if (const auto toggle = element.find("toggle"); toggle != element.end() && toggle->contains("group")) {
        const std::string group = toggle->at("group").get<std::string>();
        // Name and toggle group must be on the same ancestor. The toggle's own element is not in
        // the list, so a group beside the toggle does not count; the wiring in ApplyToggle
        // likewise starts at the parent.
        const bool found = std::any_of(ancestors.begin(), ancestors.end(), [&group](const json* ancestor) {
            return ancestor->at("name") == group && ancestor->contains("toggleGroup");
        });
        if (!found) {
            throw LayoutError(at + "/toggle/group",
                              "no enclosing element \"" + group + "\" with a toggle group");
        }
    }
    if (const auto scroll = element.find("scroll"); scroll != element.end()) {
        for (const char* key : {"viewport", "content"}) {
            const std::string path = ReadString(*scroll, key, at + "/scroll");
            // An absent or empty path is allowed and leaves that part of the scroll view unset.
            if (!path.empty() && FindPath(element, path) == nullptr) {
                throw LayoutError(at + "/scroll/" + key,
                                  "no element at \"" + path + "\" under the scroll view");
            }
        }
    }
    if (const auto children = element.find("children"); children != element.end()) {
        // On the list only while its children are visited, so the list always holds the line from
        // the root to the current element. The pointers stay valid because nothing here changes
        // the tree.
        ancestors.push_back(&element);
        for (std::size_t i = 0; i < children->size(); ++i) {
            // Locations follow the expanded tree: an included root appears as children/0 of the
            // element that included it.
            CheckPaths(children->at(i), ancestors, at + "/children/" + std::to_string(i));
        }
        ancestors.pop_back();
    }
}

// Wiring that needs the whole tree: toggle groups and scroll parts found by path.
using Deferred = std::vector<std::function<void(Transform& root)>>;

void ApplyRect(GameObject& object, const json& element) {
    auto* rect = object.AddComponent<RectTransform>();
    // An element without this member fills its parent: the anchors span it fully and add no size
    // or offset.
    const auto found = element.find("rect");
    if (found == element.end()) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        rect->SetAnchoredPosition({});
        return;
    }
    const json& r = *found;
    // The word comes first so that explicit anchors and pivot can override it afterwards. It also
    // sets the pivot: "top-left" gives (0, 1), and "top-stretch" gives (0.5, 1), since only its
    // vertical axis is fixed. Overriding just the anchors leaves that pivot in place.
    if (r.contains("anchor")) {
        const Anchor anchor = ReadAnchor(r["anchor"].get<std::string>(), "");
        rect->anchorMin = anchor.min;
        rect->anchorMax = anchor.max;
        // A fixed anchor at an edge pivots there too, so a position is an inset from that edge.
        rect->pivot = {anchor.min.x == anchor.max.x ? anchor.min.x : 0.5f,
                       anchor.min.y == anchor.max.y ? anchor.min.y : 0.5f};
    }
    if (r.contains("anchorMin")) {
        rect->anchorMin = ReadVector(r["anchorMin"], "");
    }
    if (r.contains("anchorMax")) {
        rect->anchorMax = ReadVector(r["anchorMax"], "");
    }
    if (r.contains("pivot")) {
        rect->pivot = ReadVector(r["pivot"], "");
    }
    // Stretching on one axis is enough to make the default size zero on both, so a "top-stretch"
    // bar has to give its height. An element fixed on both axes defaults to 100 by 100.
    const bool stretched = rect->anchorMin.x != rect->anchorMax.x || rect->anchorMin.y != rect->anchorMax.y;
    rect->sizeDelta =
        r.contains("size") ? ReadVector(r["size"], "") : (stretched ? Vector2{} : Vector2{100, 100});
    rect->SetAnchoredPosition(r.contains("position") ? ReadVector(r["position"], "") : Vector2{});
}

void ApplyImage(GameObject& object, const json& image) {
    auto* graphic = object.AddComponent<Image>();
    if (image.contains("color")) {
        graphic->color = ReadColor(image["color"], "");
    }
    if (const std::string sprite = ReadString(image, "sprite", ""); !sprite.empty()) {
        graphic->SetSpriteName(sprite);
    }
    graphic->type = ReadWord(image, "type", ImageTypes(), Image::Type::Simple, "");
    graphic->fillMethod = ReadWord(image, "fill", FillMethods(), Image::FillMethod::Horizontal, "");
    // Naming a fill method alone is enough to get a filled image. An explicit type wins: with
    // "simple" and a fill method the image stays simple.
    if (image.contains("fill") && !image.contains("type")) {
        graphic->type = Image::Type::Filled;
    }
    graphic->SetFillAmount(ReadNumber(image, "amount", 1.0f, ""));
    graphic->raycastTarget = ReadBool(image, "raycast", true, "");
}

void ApplyText(GameObject& object, const json& text) {
    auto* label = object.AddComponent<Text>();
    label->SetText(ReadString(text, "value", ""));
    // The default is the size the new Text came with, so a layout without this member keeps the
    // component's own setting.
    label->fontSize = ReadNumber(text, "size", label->fontSize, "");
    label->alignment = ReadWord(text, "align", Alignments(), Text::Alignment::Left, "");
    if (text.contains("color")) {
        label->color = ReadColor(text["color"], "");
    }
    label->richText = ReadBool(text, "rich", true, "");
    // Labels let the pointer through to the button or panel under them unless told otherwise.
    label->raycastTarget = ReadBool(text, "raycast", false, "");
    const std::string key = ReadString(text, "key", "");
    // A label without a key shows just its value and gets no LocalizedText.
    if (key.empty()) {
        return;
    }
    auto* localized = object.AddComponent<LocalizedText>();
    // The parameters are in place before SetTerm, so they are there for whatever the term looks
    // up.
    if (const auto params = text.find("params"); params != text.end()) {
        for (const auto& [name, value] : params->items()) {
            localized->SetParameter(name, value.get<std::string>());
        }
    }
    localized->SetTerm(key);
}

void ApplyButton(GameObject& object, const json& button) {
    object.AddComponent<Button>();
    // The Button is added first, so it is already on the object when NamedButton joins it.
    auto* named = object.AddComponent<NamedButton>();
    named->buttonName = ReadString(button, "name", "");
    named->buttonCategory = ReadString(button, "category", "");
    named->allowMultipleClicks = ReadBool(button, "multipleClicks", false, "");
    for (const std::string& event : ReadStrings(button, "events", "")) {
        named->AddGameEvent(event);
    }
}

void ApplyToggle(GameObject& object, const json& toggle, Deferred& deferred) {
    auto* control = object.AddComponent<Toggle>();
    // The starting state is set without notifying, so building a screen does not count as the
    // player turning the toggle on.
    control->SetIsOnWithoutNotify(ReadBool(toggle, "on", false, ""));
    auto* named = object.AddComponent<NamedToggle>();
    named->toggleName = ReadString(toggle, "name", "");
    named->toggleCategory = ReadString(toggle, "category", "");
    for (const std::string& event : ReadStrings(toggle, "events", "")) {
        named->AddGameEventOnTurnOn(event);
    }
    if (const std::string group = ReadString(toggle, "group", ""); !group.empty()) {
        // Held weakly because the wiring runs later; if the toggle is gone by then, the walk is
        // skipped and nothing is set.
        WeakRef<Toggle> handle(control);
        deferred.push_back([handle, group](Transform&) {
            ToggleGroup* toggleGroup = nullptr;
            for (Transform* up = handle.get() != nullptr ? handle->gameObject()->transform()->parent()
                                                         : nullptr;
                 up != nullptr && toggleGroup == nullptr; up = up->parent()) {
                // An ancestor with the right name but no ToggleGroup does not end the walk, which
                // matches the test in CheckPaths. The nearest one that has both is used.
                if (up->gameObject()->name == group) {
                    toggleGroup = up->gameObject()->GetComponent<ToggleGroup>();
                }
            }
            if (Toggle* live = handle.get(); live != nullptr && toggleGroup != nullptr) {
                live->SetGroup(toggleGroup);
            }
        });
    }
}

void ApplySlider(GameObject& object, const json& slider) {
    auto* control = object.AddComponent<Slider>();
    control->SetRange(ReadNumber(slider, "min", 0.0f, ""), ReadNumber(slider, "max", 1.0f, ""));
    control->SetWholeNumbers(ReadBool(slider, "whole", false, ""));
    // Comes after the range and the whole-number setting, so the value meets the final limits.
    // Without a value the slider starts at its minimum, again without notifying.
    control->SetValueWithoutNotify(ReadNumber(slider, "value", control->minValue(), ""));
}

void ApplyScroll(GameObject& object, const json& scroll, Deferred& deferred) {
    auto* control = object.AddComponent<ScrollRect>();
    // Without these members a scroll view moves vertically only.
    control->horizontal = ReadBool(scroll, "horizontal", false, "");
    control->vertical = ReadBool(scroll, "vertical", true, "");
    WeakRef<ScrollRect> handle(control);
    const std::string viewport = ReadString(scroll, "viewport", "");
    const std::string content = ReadString(scroll, "content", "");
    // The viewport and content are descendants, which do not exist yet because children are built
    // after the parts. The paths are captured by copy, since the function runs after this call has
    // returned.
    deferred.push_back([handle, viewport, content](Transform&) {
        ScrollRect* live = handle.get();
        if (live == nullptr) {
            return;
        }
        Transform& self = *live->gameObject()->transform();
        // Resolves a path from the scroll view itself, as CheckPaths did. An empty path or one
        // that leads nowhere gives null, and the reference stays empty.
        const auto rectAt = [&self](const std::string& path) -> RectTransform* {
            if (path.empty()) {
                return nullptr;
            }
            Transform* found = self.Find(path);
            return found == nullptr ? nullptr : found->gameObject()->GetComponent<RectTransform>();
        };
        live->viewport = WeakRef<RectTransform>(rectAt(viewport));
        live->content = WeakRef<RectTransform>(rectAt(content));
    });
}

void ApplyLayout(GameObject& object, const json& layout) {
    using Kind = LayoutKind;
    const Kind kind = ReadWord(layout, "kind", LayoutKinds(), Kind::Vertical, "");
    LayoutGroup* group = nullptr;
    // The cell members and columns are read for a grid only; with the other kinds they pass the
    // checks and have no effect.
    if (kind == Kind::Grid) {
        auto* grid = object.AddComponent<GridLayoutGroup>();
        if (layout.contains("cell")) {
            grid->cellSize = ReadVector(layout["cell"], "");
        }
        if (layout.contains("cellSpacing")) {
            grid->cellSpacing = ReadVector(layout["cellSpacing"], "");
        }
        // The fraction is cut off, so 3.7 columns become 3; an absent member gives 0.
        grid->columnCount = static_cast<int>(ReadNumber(layout, "columns", 0.0f, ""));
        group = grid;
    } else if (kind == Kind::Horizontal) {
        group = object.AddComponent<HorizontalLayoutGroup>();
    } else {
        group = object.AddComponent<VerticalLayoutGroup>();
    }
    group->spacing = ReadNumber(layout, "spacing", 0.0f, "");
    if (const auto padding = layout.find("padding"); padding != layout.end()) {
        // The order is left, right, top, bottom. CheckElement has made sure that all four entries
        // exist.
        group->padding = {padding->at(0).get<float>(), padding->at(1).get<float>(),
                          padding->at(2).get<float>(), padding->at(3).get<float>()};
    }
}

void ApplyFitter(GameObject& object, const json& fitter) {
    auto* fit = object.AddComponent<ContentSizeFitter>();
    using Mode = ContentSizeFitter::FitMode;
    // The flag selects between two modes: true fits this axis to the preferred size, false or
    // absent leaves it unconstrained.
    fit->horizontalFit =
        ReadBool(fitter, "horizontal", false, "") ? Mode::PreferredSize : Mode::Unconstrained;
    fit->verticalFit = ReadBool(fitter, "vertical", false, "") ? Mode::PreferredSize : Mode::Unconstrained;
}

void ApplyCanvasGroup(GameObject& object, const json& group) {
    auto* canvasGroup = object.AddComponent<CanvasGroup>();
    // The defaults describe a group that is opaque, interactable, blocks raycasts and still obeys
    // its parent groups.
    canvasGroup->SetAlpha(ReadNumber(group, "alpha", 1.0f, ""));
    canvasGroup->SetInteractable(ReadBool(group, "interactable", true, ""));
    canvasGroup->SetBlocksRaycasts(ReadBool(group, "blocksRaycasts", true, ""));
    canvasGroup->SetIgnoreParentGroups(ReadBool(group, "ignoreParentGroups", false, ""));
}

// Builds one object with its parts, then its children by recursion, so a parent is complete before
// its descendants exist. The element must come from a checked layout with includes already
// expanded, because an include is not handled here.
GameObject* BuildElement(const json& element, Transform* parent, Deferred& deferred, bool isRoot) {
    GameObject* object = GameObject::Create(element["name"].get<std::string>(), parent);
    if (isRoot) {
        // Nothing under the root wakes before the tree is whole and wired.
        object->SetActive(false);
    }
    // Each element gets a RectTransform, even one that does not mention a rectangle, and gets it
    // before the other parts.
    ApplyRect(*object, element);
    if (element.contains("image")) {
        ApplyImage(*object, element["image"]);
    }
    if (element.contains("text")) {
        ApplyText(*object, element["text"]);
    }
    if (element.contains("button")) {
        ApplyButton(*object, element["button"]);
    }
    if (element.contains("toggleGroup")) {
        object->AddComponent<ToggleGroup>()->allowSwitchOff =
            ReadBool(element["toggleGroup"], "allowSwitchOff", false, "");
    }
    if (element.contains("toggle")) {
        ApplyToggle(*object, element["toggle"], deferred);
    }
    if (element.contains("slider")) {
        ApplySlider(*object, element["slider"]);
    }
    if (element.contains("scroll")) {
        ApplyScroll(*object, element["scroll"], deferred);
    }
    if (element.contains("layout")) {
        ApplyLayout(*object, element["layout"]);
    }
    if (element.contains("fitter")) {
        ApplyFitter(*object, element["fitter"]);
    }
    if (element.contains("canvasGroup")) {
        ApplyCanvasGroup(*object, element["canvasGroup"]);
    }
    if (const auto children = element.find("children"); children != element.end()) {
        for (const auto& child : *children) {
            BuildElement(child, object->transform(), deferred, false);
        }
    }
    // A child may take its own state at once, since the inactive root keeps it from waking. The
    // root's state is left to Instantiate, which applies it after the wiring.
    if (!isRoot) {
        object->SetActive(element.value("active", true));
    }
    return object;
}

} // namespace

// The file name serves for the layout's name and for error locations; the document itself is
// already in memory, and only includes are read from disk. For "menu.json" the name is "menu".
std::optional<UILayout> UILayout::Parse(const json& document, const std::string& fileName,
                                        std::string* error) {
    try {
        UILayout layout;
        layout.layoutName = std::filesystem::path(fileName).stem().string();
        // Works on a copy, because CheckElement replaces includes inside the tree.
        layout.root = document;
        // The chain starts with the layout's own name, so an include that leads back to it is
        // caught.
        std::vector<std::string> chain{layout.layoutName};
        CheckElement(layout.root, fileName, chain);
        std::vector<const json*> ancestors;
        // Must follow CheckElement, which expands the includes and guarantees the names that the
        // path search reads.
        CheckPaths(layout.root, ancestors, fileName);
        return layout;
    } catch (const std::exception& problem) {
        // Exceptions of the JSON library end here too, not only LayoutError. The error text is
        // optional and is written on failure only.
        if (error != nullptr) {
            *error = problem.what();
        }
        return std::nullopt;
    }
}

std::optional<UILayout> UILayout::Load(const std::string& name, std::string* error) {
    try {
        // ReadDocument runs before Parse is entered, so its errors need the handler below; Parse
        // reports its own.
        return Parse(ReadDocument(name, "layout"), name + ".json", error);
    } catch (const std::exception& problem) {
        if (error != nullptr) {
            *error = problem.what();
        }
        return std::nullopt;
    }
}

// Tells only that the file is there, not that its content is valid. Passing an error code makes a
// file system failure count as false instead of throwing.
bool UILayout::Exists(const std::string& name) {
    std::error_code failure;
    return FileWriter::IsSafeFileName(name + ".json") &&
           std::filesystem::is_regular_file(FilePath(name), failure);
}

// Builds a new tree under the parent on each call. The order is fixed: build inactive, wire, then
// activate, so that components wake with their toggle groups and scroll parts already connected.
GameObject* UILayout::Instantiate(Transform* parent, bool leaveInactive) const {
    Deferred deferred;
    GameObject* built = BuildElement(root, parent, deferred, true);
    const bool active = root.value("active", true);
    for (const auto& wire : deferred) {
        wire(*built->transform());
    }
    // The leaveInactive flag overrides the layout's own setting, leaving the caller to activate
    // the finished tree. A layout marked inactive stays so either way.
    built->SetActive(active && !leaveInactive);
    return built;
}

} // namespace engine
