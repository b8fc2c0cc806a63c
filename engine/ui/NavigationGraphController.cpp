/*
 * Moves a scene between sets of views by following its graph from a game event, a button message
 * or a direct call. These routes meet in Activate, which resolves portals, hands a scene node to
 * the listeners, or switches views, stores the new id and raises activeNodeChanged. The shared
 * state is activeNodeId, where 0 means no node yet, and history, a stack of ids that GoBack pops.
 * Both hold ids rather than pointers, so nodes are looked up in graph again at each use.
 */
#include "engine/ui/NavigationGraphController.h"

#include "engine/log/Debug.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIView.h"

#include <algorithm>

namespace engine {

namespace {

// Portals may lead to portals; a loop of them is a content fault, not a hang.
constexpr int MaxPortalHops = 16;

// Name and category must both match: a view of the same name in another category counts as a
// different view.
bool HasView(const NavigationGraph::Node& node, const UIView& view) {
    return std::any_of(node.views.begin(), node.views.end(), [&](const NavigationGraph::ViewRef& ref) {
        return ref.name == view.viewName && ref.category == view.viewCategory;
    });
}

} // namespace

// The members not listed take their defaults, so the copy's activeNodeId is 0 and its own Start
// can activate the start node.
NavigationGraphController::NavigationGraphController(const NavigationGraphController& other)
    : MonoBehaviour(other), graph(other.graph) {}

void NavigationGraphController::OnEnable() {
    UIMessages::onGameEvent.Subscribe(this, &NavigationGraphController::OnGameEvent);
    UIMessages::onButtonMessage.Subscribe(this, &NavigationGraphController::OnButton);
}

// Must mirror OnEnable pair for pair, or a handler would stay subscribed while the component is
// disabled.
void NavigationGraphController::OnDisable() {
    UIMessages::onGameEvent.Unsubscribe(this, &NavigationGraphController::OnGameEvent);
    UIMessages::onButtonMessage.Unsubscribe(this, &NavigationGraphController::OnButton);
}

void NavigationGraphController::Start() {
    // A GoToNode before the first frame leaves a non-zero id and wins over the start node. If it
    // led only to a scene node, the id is still 0 and the start node is activated as usual.
    if (activeNodeId == 0 && !graph.startNode.empty()) {
        GoToNode(graph.startNode);
    }
}

void NavigationGraphController::SetActiveNode(const NavigationGraph::Node* node) {
    if (node != nullptr) {
        Activate(*node, true);
    }
}

// True says only that the name exists: reaching the node already active, or a portal that leads
// nowhere, also returns true.
bool NavigationGraphController::GoToNode(const std::string& nodeName) {
    const NavigationGraph::Node* node = graph.FindNode(nodeName);
    SetActiveNode(node);
    return node != nullptr;
}

bool NavigationGraphController::GoBack() {
    while (!history.empty()) {
        const NavigationGraph::Node* previous = graph.NodeById(history.back());
        // Popped before activating, and Activate is told not to remember, so the node being left
        // is not pushed and there is no way forward again. With history [1, 2] and node 3 active,
        // going back activates 2 and leaves [1]. Ids the graph no longer knows are dropped and the
        // next older one is tried.
        history.pop_back();
        if (previous != nullptr) {
            Activate(*previous, false);
            return true;
        }
    }
    return false;
}

void NavigationGraphController::Follow(const std::string& target) {
    if (target == NavigationGraph::BackTarget) {
        GoBack();
        return;
    }
    SetActiveNode(graph.FindNode(target));
}

void NavigationGraphController::Activate(const NavigationGraph::Node& start, bool remember) {
    const NavigationGraph::Node* node = &start;
    for (int hops = 0; node != nullptr && node->kind == NavigationGraph::Node::Kind::Portal; ++hops) {
        // A chain of 16 portals still resolves; a 17th in a row is reported as a loop. The back
        // target is tested before FindNode because it is a marker, not a node name.
        if (hops == MaxPortalHops || node->portalTarget == NavigationGraph::BackTarget) {
            if (hops == MaxPortalHops) {
                Debug::LogError("Navigation graph of " + graph.sceneName + ": portals lead in a loop at \"" +
                                node->name + "\"");
            } else {
                GoBack();
            }
            return;
        }
        node = graph.FindNode(node->portalTarget);
    }
    if (node == nullptr) {
        return;
    }
    if (node->kind == NavigationGraph::Node::Kind::SceneLoad) {
        sceneLoadRequested.Raise(node->sceneName);
        return;
    }
    // Without this, activating the current node again would push its own id, and the next "Back"
    // would seem to do nothing.
    if (node->id == activeNodeId) {
        return;
    }
    if (remember && activeNodeId != 0) {
        history.push_back(activeNodeId);
    }
    // ShowViewsOf reads the outgoing node through activeNode(), so it must run before the id
    // changes. The event comes last, so listeners already find the new node active.
    ShowViewsOf(*node);
    activeNodeId = node->id;
    activeNodeChanged.Raise(*node);
}

void NavigationGraphController::ShowViewsOf(const NavigationGraph::Node& next) {
    if (const NavigationGraph::Node* current = activeNode()) {
        for (const auto& ref : current->views) {
            UIView* view = UIView::Find(ref.name, ref.category);
            // Views shared by both nodes are left alone: going from views A and B to B and C hides
            // only A, then calls Show on B and C.
            if (view != nullptr && !HasView(next, *view)) {
                view->Hide();
            }
        }
    }
    for (const auto& ref : next.views) {
        if (UIView* view = UIView::Find(ref.name, ref.category)) {
            view->Show();
        } else {
            Debug::LogWarning("Navigation graph of " + graph.sceneName + ": no view \"" + ref.name + "\" (" +
                              ref.category + ") for node \"" + next.name + "\"");
        }
    }
}

void NavigationGraphController::OnGameEvent(const GameEventMessage& message) {
    const NavigationGraph::Node* current = activeNode();
    if (current == nullptr) {
        return;
    }
    for (const auto& transition : current->transitions) {
        // The first matching transition in file order wins, and one with a button is passed over
        // here.
        if (!transition.button && transition.gameEvent == message.eventName) {
            Follow(transition.to);
            return;
        }
    }
}

void NavigationGraphController::OnButton(const ButtonMessage& message) {
    const NavigationGraph::ButtonRef pressed{message.buttonName, message.buttonCategory};
    if (const NavigationGraph::Node* current = activeNode()) {
        for (const auto& transition : current->transitions) {
            if (transition.button && *transition.button == pressed) {
                Follow(transition.to);
                return;
            }
        }
    }
    // Portals are tried only after the active node's own transitions, and "Back" only after both,
    // so a node or portal can give any button, even "Back", its own meaning. With no active node,
    // portals still answer.
    for (const auto& node : graph.nodes) {
        if (node.kind == NavigationGraph::Node::Kind::Portal && node.portalButton == pressed) {
            SetActiveNode(&node);
            return;
        }
    }
    if (message.buttonName == BackButtonName) {
        GoBack();
    }
}

} // namespace engine
