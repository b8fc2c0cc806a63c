#pragma once

#include "game/foundation/save/SaveableScriptableObject.h"
#include "game/tutorial/Node_Base.h"
#include "game/tutorial/Transition_Base.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Zentavo::Tutorial {

// A tutorial graph: the nodes and edges it owns. Edges also sit in the nextNodes and previousNodes
// lists of the nodes they join; the editing operations keep the three lists in step. Nothing edits
// a graph while the game runs: the loader builds it once.
class TutorialGraph_Base : public SaveSystem::SaveableScriptableObject {
public:
    virtual std::vector<Node_Base*> GetNodes() const = 0;
    virtual std::vector<Transition_Base*> GetTransitions() const = 0;
    virtual void DeleteNode(Node_Base* nodeBase) = 0;
    virtual void DeleteTransition(Transition_Base* transitionBase) = 0;
};

// The graph over one node kind and one edge kind.
template <class TNode, class TTransition> class TutorialGraph : public TutorialGraph_Base {
public:
    std::vector<std::unique_ptr<TNode>> nodeList;
    std::vector<std::unique_ptr<TTransition>> transitionList;

    std::vector<Node_Base*> GetNodes() const override {
        std::vector<Node_Base*> nodes;
        for (const auto& node : nodeList) {
            nodes.push_back(node.get());
        }
        return nodes;
    }
    std::vector<Transition_Base*> GetTransitions() const override {
        std::vector<Transition_Base*> transitions;
        for (const auto& transition : transitionList) {
            transitions.push_back(transition.get());
        }
        return transitions;
    }

    TNode* AddNode(std::unique_ptr<TNode> node) {
        nodeList.push_back(std::move(node));
        return nodeList.back().get();
    }

    TTransition* AddTransition(std::unique_ptr<TTransition> transition) {
        TTransition* added = transition.get();
        transitionList.push_back(std::move(transition));
        added->from->nextNodes.push_back(added);
        added->to->previousNodes.push_back(added);
        return added;
    }

    void DeleteTransition(Transition_Base* transition) override {
        Erase(transition->from->nextNodes, transition);
        Erase(transition->to->previousNodes, transition);
        std::erase_if(transitionList, [transition](const auto& owned) { return owned.get() == transition; });
    }

    // Removes the node and every edge that touched it from all lists; the other edges keep their order.
    void DeleteNode(Node_Base* node) override {
        const auto touches = [node](const Transition_Base* t) { return t->from == node || t->to == node; };
        for (const auto& other : nodeList) {
            std::erase_if(other->nextNodes, touches);
            std::erase_if(other->previousNodes, touches);
            Deduplicate(other->nextNodes);
            Deduplicate(other->previousNodes);
        }
        std::erase_if(transitionList, [&touches](const auto& owned) { return touches(owned.get()); });
        std::erase_if(nodeList, [node](const auto& owned) { return owned.get() == node; });
    }

private:
    static void Erase(std::vector<Transition_Base*>& list, const Transition_Base* transition) {
        std::erase(list, transition);
    }
    static void Deduplicate(std::vector<Transition_Base*>& list) {
        std::vector<Transition_Base*> kept;
        for (Transition_Base* entry : list) {
            if (std::find(kept.begin(), kept.end(), entry) == kept.end()) {
                kept.push_back(entry);
            }
        }
        list = std::move(kept);
    }
};

} // namespace Zentavo::Tutorial
