#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/events/Event.h"
#include "engine/ui/NavigationGraph.h"

#include <string>
#include <vector>

namespace engine {

struct ButtonMessage;
struct GameEventMessage;

// Runs a scene's navigation graph: one node is active at a time; activating a view node shows its
// views and hides those of the node before; a portal node leads on to its target; a scene-loading
// node asks for its scene through sceneLoadRequested (the game loads it its own way) and leaves
// the active node as it was. Engine-driven: it listens to game events and button messages while
// live, and activates the start node on its first frame unless a node was activated before.
//
// Transitions are taken from the active node only; portal nodes answer their button from any
// node. The button "Back", and a transition to "#back", return to the node shown before, when
// there is one.
class NavigationGraphController final : public MonoBehaviour {
public:
    static constexpr const char* BackButtonName = "Back";

    NavigationGraphController() = default;
    // A copy starts with the graph, no active node and no listeners.
    NavigationGraphController(const NavigationGraphController& other);

    NavigationGraph graph;

    Event<const std::string&> sceneLoadRequested;
    Event<const NavigationGraph::Node&> activeNodeChanged;

    const NavigationGraph::Node* activeNode() const { return graph.NodeById(activeNodeId); }
    // Activates node (a node of this graph); nullptr does nothing. Remembers the node before, for back.
    void SetActiveNode(const NavigationGraph::Node* node);
    // False when the graph has no node of that name.
    bool GoToNode(const std::string& nodeName);
    // False when there is nothing to go back to.
    bool GoBack();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnGameEvent(const GameEventMessage& message);
    void OnButton(const ButtonMessage& message);
    void Follow(const std::string& target);
    void Activate(const NavigationGraph::Node& node, bool remember);
    void ShowViewsOf(const NavigationGraph::Node& next);

    int activeNodeId = 0;
    std::vector<int> history;
};

} // namespace engine
