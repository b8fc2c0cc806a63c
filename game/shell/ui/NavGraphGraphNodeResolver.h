#pragma once

#include "engine/ui/NavigationGraph.h"

#include <string>

namespace Zentavo::UI {

// Finds the node to activate in a scene's navigation graph once that scene is there.
class NavGraphGraphNodeResolver {
public:
    virtual ~NavGraphGraphNodeResolver() = default;

    // The node, or nullptr when the graph has none that fits.
    virtual const engine::NavigationGraph::Node* ResolveNode(const engine::NavigationGraph& graph) const = 0;

protected:
    NavGraphGraphNodeResolver() = default;
    NavGraphGraphNodeResolver(const NavGraphGraphNodeResolver&) = default;
    NavGraphGraphNodeResolver& operator=(const NavGraphGraphNodeResolver&) = default;
};

// A node known already (by its id in the graph it came from); 0 is no node.
class NavGraphResolveNodeByNode final : public NavGraphGraphNodeResolver {
public:
    explicit NavGraphResolveNodeByNode(int id) : nodeId(id) {}

    int nodeId = 0;

    const engine::NavigationGraph::Node* ResolveNode(const engine::NavigationGraph& graph) const override {
        return nodeId != 0 ? graph.NodeById(nodeId) : nullptr;
    }
};

// The first node of that name.
class NavGraphResolveNodeByName final : public NavGraphGraphNodeResolver {
public:
    explicit NavGraphResolveNodeByName(std::string name) : nodeName(std::move(name)) {}

    std::string nodeName;

    const engine::NavigationGraph::Node* ResolveNode(const engine::NavigationGraph& graph) const override {
        return graph.FindNode(nodeName);
    }
};

// The portal node that listens for the framework button with this category and name; failing
// that, the first node with a transition on that button.
class NavGraphResolveNodeByInputButton final : public NavGraphGraphNodeResolver {
public:
    NavGraphResolveNodeByInputButton(std::string category, std::string name)
        : buttonCategory(std::move(category)), buttonName(std::move(name)) {}

    std::string buttonCategory;
    std::string buttonName;

    const engine::NavigationGraph::Node* ResolveNode(const engine::NavigationGraph& graph) const override {
        const engine::NavigationGraph::ButtonRef wanted{buttonName, buttonCategory};
        for (const auto& node : graph.nodes) {
            if (node.kind == engine::NavigationGraph::Node::Kind::Portal && node.portalButton == wanted) {
                return &node;
            }
        }
        for (const auto& node : graph.nodes) {
            for (const auto& transition : node.transitions) {
                if (transition.button && *transition.button == wanted) {
                    return &node;
                }
            }
        }
        return nullptr;
    }
};

} // namespace Zentavo::UI
