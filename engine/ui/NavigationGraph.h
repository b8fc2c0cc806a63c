#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The navigation graph of one scene: which views are shown together (view nodes), which button
// leads somewhere from any view (portal nodes), which nodes load another scene (scene-loading
// nodes), and the transitions between them on game events and button messages. Graphs are
// content, one JSON file per scene under content/navigation/:
//
//   { "scene": "Main_Menu", "start": "Main",
//     "nodes": [
//       { "name": "Main", "kind": "view", "views": [ { "name": "MainMenuView", "category": "Main Menu" } ],
//         "transitions": [ { "button": { "name": "Settings", "category": "Main Menu" }, "to": "Settings" },
//                          { "gameEvent": "OpenMap", "to": "Map" } ] },
//       { "name": "ToSettings", "kind": "portal", "button": { "name": "Settings", "category": "Top" },
//         "to": "Settings" },
//       { "name": "Map", "kind": "scene", "scene": "Map_3D" } ] }
//
// A transition whose "to" is "#back" returns to the node shown before. Every "to" must name a node
// of the graph; names are unique. A file that breaks these rules is refused with a message naming
// the file and the field.
class NavigationGraph {
public:
    static constexpr const char* BackTarget = "#back";

    struct ButtonRef {
        std::string name;
        std::string category;
        bool operator==(const ButtonRef&) const = default;
    };
    struct ViewRef {
        std::string name;
        std::string category;
    };
    struct Transition {
        // Exactly one trigger: a game event by name, or a button message.
        std::string gameEvent;
        std::optional<ButtonRef> button;
        std::string to;
    };
    struct Node {
        enum class Kind { View, Portal, SceneLoad };

        int id = 0;
        std::string name;
        Kind kind = Kind::View;
        std::vector<ViewRef> views;
        std::vector<Transition> transitions;
        // Portal nodes: the button they listen for, and where they lead.
        ButtonRef portalButton;
        std::string portalTarget;
        // Scene-loading nodes.
        std::string sceneName;
    };

    std::string sceneName;
    std::string startNode;
    std::vector<Node> nodes;

    const Node* FindNode(const std::string& name) const;
    const Node* NodeById(int id) const;

    // Nullopt, with the reason in error ("file: field: message"), when the graph is not valid.
    static std::optional<NavigationGraph> Parse(const nlohmann::json& document, const std::string& fileName,
                                                std::string* error);
    static std::optional<NavigationGraph> LoadFile(const std::string& path, std::string* error);
    // content/navigation/<sceneName>.json.
    static std::optional<NavigationGraph> LoadForScene(const std::string& sceneName, std::string* error);
};

} // namespace engine
