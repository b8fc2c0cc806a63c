/*
 * Works out which tutorials can be offered now and finds a group by its id. Both GetNextTutorials
 * overloads seed the same stack walk, EnumerateTree, one with the roots and one with a given
 * group. Completion is read from the groups' step graphs and nothing is changed here, so the
 * answer follows those flags as they stand at the call.
 */
#include "game/tutorial/TutorialGroupGraph.h"

#include "game/tutorial/TutorialStepGraph.h"

#include <algorithm>

namespace Zentavo::Tutorial {

namespace {

// A group without a step graph never counts as completed, so it holds back its successors.
bool IsCompleted(const TutorialGroupNode* group) {
    return group->stepGraph != nullptr && group->stepGraph->IsCompleted;
}

} // namespace

std::vector<TutorialGroupNode*> TutorialGroupGraph::GetNextTutorials() const {
    std::vector<TutorialGroupNode*> stack;
    for (const auto& group : nodeList) {
        if (group->previousNodes.empty()) {
            stack.push_back(group.get());
        }
    }
    return EnumerateTree(std::move(stack));
}

std::vector<TutorialGroupNode*> TutorialGroupGraph::GetNextTutorials(TutorialGroupNode* root) const {
    return EnumerateTree({root});
}

TutorialGroupNode* TutorialGroupGraph::FindGroup(const std::string& groupId) const {
    for (const auto& group : nodeList) {
        if (group->id == groupId) {
            return group.get();
        }
    }
    return nullptr;
}

std::vector<TutorialGroupNode*> TutorialGroupGraph::EnumerateTree(std::vector<TutorialGroupNode*> stack) {
    std::vector<TutorialGroupNode*> offered;
    std::vector<const TutorialGroupNode*> expanded;
    while (!stack.empty()) {
        TutorialGroupNode* group = stack.back();
        stack.pop_back();
        if (!IsCompleted(group)) {
            const bool ready = std::all_of(
                group->previousNodes.begin(), group->previousNodes.end(), [](const Transition_Base* edge) {
                    return IsCompleted(static_cast<TutorialGroupNode*>(edge->from));
                });
            if (ready && std::find(offered.begin(), offered.end(), group) == offered.end()) {
                offered.push_back(group);
            }
            continue;
        }
        // A completed group is opened once per walk, so a diamond of prerequisites cannot loop.
        if (std::find(expanded.begin(), expanded.end(), group) != expanded.end()) {
            continue;
        }
        expanded.push_back(group);
        // With A completed, leading to B and then C, both are pushed and C is popped, and offered,
        // before B. A group D that needs both is reached once either is completed, but offered
        // only when both are.
        for (Transition_Base* edge : group->nextNodes) {
            stack.push_back(static_cast<TutorialGroupNode*>(edge->to));
        }
    }
    return offered;
}

} // namespace Zentavo::Tutorial
