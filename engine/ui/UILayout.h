#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A screen's element tree as designer data, content/ui/<Name>.json. Every element is an object:
//
//   { "name": "Timer",                              required; unique among its siblings
//     "active": true,
//     "rect": { "anchor": "top-right",              or "anchorMin"/"anchorMax": [x, y]
//               "pivot": [1, 1], "position": [-24, -24], "size": [220, 64] },
//     "image": { "sprite": "Panel", "color": "#1E1E24CC", "type": "filled",
//                "fill": "radial360", "amount": 1, "raycast": true },
//     "text": { "key": "RACE_TIME", "value": "00:00", "size": 28, "align": "center",
//               "color": "#FFFFFF", "params": { "X": "3" } },
//     "button": { "name": "Pause", "category": "Race HUD", "events": ["OnPause"] },
//     "toggle": { "name": "Music", "category": "Settings", "on": true, "group": "Tabs" },
//                                                   group: the nearest enclosing element of that name
//     "toggleGroup": { "allowSwitchOff": false },
//     "slider": { "min": 0, "max": 1, "value": 0.5, "whole": false },
//     "scroll": { "horizontal": false, "vertical": true,
//                 "viewport": "Viewport", "content": "Viewport/Content" },
//     "layout": { "kind": "vertical", "spacing": 8, "padding": [8, 8, 8, 8],
//                 "cell": [200, 120], "cellSpacing": [8, 8], "columns": 0 },
//     "fitter": { "horizontal": false, "vertical": true },
//     "canvasGroup": { "alpha": 1, "interactable": true, "blocksRaycasts": true },
//     "include": "RaceCard",                        another layout's root becomes this element's only child
//     "children": [ ... ] }
//
// Anchor words: stretch, center, top, bottom, left, right, top-left, top-right, bottom-left,
// bottom-right, top-stretch, bottom-stretch, left-stretch, right-stretch; "size" is the size for a
// fixed anchor and the inset (sizeDelta) for a stretched one. Colours are "#RRGGBB", "#RRGGBBAA"
// or [r, g, b, a] in 0..1. A text with a "key" carries a LocalizedText, so it follows the language.
// "viewport" and "content" are paths below the scroll view. An element without "rect" fills its
// parent. Unknown members are errors, so a misspelt field is reported, never ignored.
class UILayout {
public:
    // The layout of content/ui/<name>.json; nullopt with a message naming file and element for a
    // missing, unreadable or malformed file (and for a name that is not a plain file name).
    static std::optional<UILayout> Load(const std::string& name, std::string* error = nullptr);
    static std::optional<UILayout> Parse(const nlohmann::json& document, const std::string& fileName,
                                         std::string* error = nullptr);
    static bool Exists(const std::string& name);

    // Builds the tree under parent. The root is returned inactive when leaveInactive is set, so the
    // caller can add and wire its components before anything wakes; otherwise as the file says.
    GameObject* Instantiate(Transform* parent, bool leaveInactive = false) const;

    const std::string& name() const { return layoutName; }

private:
    std::string layoutName;
    nlohmann::json root;
};

} // namespace engine
