/*
 * Loads a screen navigation graph from JSON and checks it before handing it out. LoadForScene
 * builds the path, LoadFile reads the file, and Parse reads the nodes in order and then checks
 * where they lead. The readers throw at the first problem, and Parse turns the exception into the
 * error text and an empty result, so a caller does not receive a partly read graph.
 */
#include "engine/ui/NavigationGraph.h"

#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

// A problem at a field of the file being read.
struct GraphError : std::runtime_error {
    // field is a slash-separated path into the document with list positions counted from 0, such
    // as /nodes/2/transitions/0/to.
    GraphError(const std::string& field, const std::string& message)
        : std::runtime_error(field + ": " + message) {}
};

// A missing key, a value that is not a string and an empty string fail alike, and the error path
// ends in the key. find() also reports nothing found when object is not a JSON object, so that
// case fails here too.
std::string RequiredString(const json& object, const char* key, const std::string& at) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw GraphError(at + "/" + key, "a non-empty text is required");
    }
    return found->get<std::string>();
}

NavigationGraph::ButtonRef ReadButton(const json& object, const std::string& at) {
    if (!object.is_object()) {
        throw GraphError(at, "a button needs \"name\" and \"category\"");
    }
    NavigationGraph::ButtonRef button;
    button.name = RequiredString(object, "name", at);
    // The category may be left out and is then empty; one of another type makes value() throw,
    // which Parse catches as well.
    button.category = object.value("category", std::string{});
    return button;
}

NavigationGraph::Transition ReadTransition(const json& object, const std::string& at) {
    NavigationGraph::Transition transition;
    const bool hasEvent = object.contains("gameEvent");
    const bool hasButton = object.contains("button");
    // Equal flags mean that both keys are present or neither is. A transition that is not an
    // object ends here too, since contains() is false for it.
    if (hasEvent == hasButton) {
        throw GraphError(at, "a transition needs exactly one of \"gameEvent\" and \"button\"");
    }
    if (hasEvent) {
        transition.gameEvent = RequiredString(object, "gameEvent", at);
    } else {
        transition.button = ReadButton(object.at("button"), at + "/button");
    }
    transition.to = RequiredString(object, "to", at);
    return transition;
}

// The words are matched exactly, capitals included.
NavigationGraph::Node::Kind ReadKind(const json& object, const std::string& at) {
    const std::string kind = RequiredString(object, "kind", at);
    if (kind == "view") {
        return NavigationGraph::Node::Kind::View;
    }
    if (kind == "portal") {
        return NavigationGraph::Node::Kind::Portal;
    }
    if (kind == "scene") {
        return NavigationGraph::Node::Kind::SceneLoad;
    }
    throw GraphError(at + "/kind", "unknown kind \"" + kind + "\" (view, portal or scene)");
}

NavigationGraph::Node ReadNode(const json& object, int id, const std::string& at) {
    if (!object.is_object()) {
        throw GraphError(at, "a node is an object");
    }
    NavigationGraph::Node node;
    node.id = id;
    node.name = RequiredString(object, "name", at);
    node.kind = ReadKind(object, at);
    if (const auto views = object.find("views"); views != object.end()) {
        for (std::size_t i = 0; i < views->size(); ++i) {
            const std::string viewAt = at + "/views/" + std::to_string(i);
            node.views.push_back({RequiredString(views->at(i), "name", viewAt),
                                  views->at(i).value("category", std::string{})});
        }
    }
    if (const auto transitions = object.find("transitions"); transitions != object.end()) {
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            node.transitions.push_back(
                ReadTransition(transitions->at(i), at + "/transitions/" + std::to_string(i)));
        }
    }
    // The fields of a portal or a scene are read only for that kind; on another kind of node they
    // are ignored without an error.
    if (node.kind == NavigationGraph::Node::Kind::Portal) {
        // A missing button becomes a JSON null, which ReadButton rejects, so the error names the
        // button field.
        node.portalButton = ReadButton(object.value("button", json()), at + "/button");
        node.portalTarget = RequiredString(object, "to", at);
    }
    if (node.kind == NavigationGraph::Node::Kind::SceneLoad) {
        node.sceneName = RequiredString(object, "scene", at);
    }
    return node;
}

// Runs after all nodes are read, because a node may lead to one further down the list. Transitions
// and portals may also name BackTarget, which needs no node of its own.
void CheckTargets(const NavigationGraph& graph) {
    const auto known = [&](const std::string& name) {
        return name == NavigationGraph::BackTarget || graph.FindNode(name) != nullptr;
    };
    for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
        const auto& node = graph.nodes[n];
        const std::string at = "/nodes/" + std::to_string(n);
        for (std::size_t t = 0; t < node.transitions.size(); ++t) {
            if (!known(node.transitions[t].to)) {
                throw GraphError(at + "/transitions/" + std::to_string(t) + "/to",
                                 "no node named \"" + node.transitions[t].to + "\"");
            }
        }
        if (node.kind == NavigationGraph::Node::Kind::Portal && !known(node.portalTarget)) {
            throw GraphError(at + "/to", "no node named \"" + node.portalTarget + "\"");
        }
    }
    // The start may be left empty, but BackTarget gets no exception here.
    if (!graph.startNode.empty() && graph.FindNode(graph.startNode) == nullptr) {
        throw GraphError("/start", "no node named \"" + graph.startNode + "\"");
    }
}

} // namespace

// Parse rejects repeated names, so in a parsed graph the first match is the only one. The pointer
// leads into nodes and goes stale if that vector reallocates or the graph is destroyed.
const NavigationGraph::Node* NavigationGraph::FindNode(const std::string& name) const {
    for (const Node& node : nodes) {
        if (node.name == name) {
            return &node;
        }
    }
    return nullptr;
}

const NavigationGraph::Node* NavigationGraph::NodeById(int id) const {
    for (const Node& node : nodes) {
        if (node.id == id) {
            return &node;
        }
    }
    return nullptr;
}

std::optional<NavigationGraph> NavigationGraph::Parse(const json& document, const std::string& fileName,
                                                      std::string* error) {
    try {
        if (!document.is_object()) {
            throw GraphError("", "the graph is an object");
        }
        NavigationGraph graph;
        graph.sceneName = document.value("scene", std::string{});
        graph.startNode = document.value("start", std::string{});
        const auto nodes = document.find("nodes");
        if (nodes == document.end() || !nodes->is_array()) {
            throw GraphError("/nodes", "a list of nodes is required");
        }
        std::set<std::string> names;
        for (std::size_t i = 0; i < nodes->size(); ++i) {
            // Ids count from 1 in file order: the node at /nodes/0 gets id 1, and no parsed node
            // has id 0.
            Node node = ReadNode(nodes->at(i), static_cast<int>(i) + 1, "/nodes/" + std::to_string(i));
            // FindNode returns the first match, so a second node of the same name could not be
            // reached by name.
            if (!names.insert(node.name).second) {
                throw GraphError("/nodes/" + std::to_string(i) + "/name",
                                 "a second node named \"" + node.name + "\"");
            }
            graph.nodes.push_back(std::move(node));
        }
        CheckTargets(graph);
        return graph;
    } catch (const std::exception& problem) {
        // Type errors thrown by the JSON library arrive here along with GraphError. error may be
        // null, and the empty result is then the only sign of failure.
        if (error != nullptr) {
            *error = fileName + ": " + problem.what();
        }
        return std::nullopt;
    }
}

// error is written only on failure; after a success it keeps whatever it held.
std::optional<NavigationGraph> NavigationGraph::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error != nullptr) {
            *error = path + ": cannot be read";
        }
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text gives a discarded value instead of
    // throwing outside the try block in Parse.
    const json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        if (error != nullptr) {
            *error = path + ": not valid JSON";
        }
        return std::nullopt;
    }
    return Parse(document, path, error);
}

std::optional<NavigationGraph> NavigationGraph::LoadForScene(const std::string& sceneName,
                                                             std::string* error) {
    // A scene called Main is read from navigation/Main.json under the content path.
    return LoadFile(Application::contentPath() + "/navigation/" + sceneName + ".json", error);
}

} // namespace engine
