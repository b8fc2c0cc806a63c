/*
 * Runs one tutorial step from entry to exit. Entering starts the actions and then switches on the
 * conditions of the outgoing edges; each tick updates the per-frame actions and looks for an edge
 * to follow; leaving undoes both. Tick leaves its choice in NextNode, which exit does not touch,
 * so it stays readable until the step is entered again.
 */
#include "game/tutorial/TutorialStepNode.h"

#include "engine/core/Time.h"
#include "game/services/AnalyticsManager.h"
#include "game/tutorial/StepTransition.h"
#include "game/tutorial/TutorialStepGraph.h"

namespace Zentavo::Tutorial {

namespace {

std::string GraphId(const TutorialGraph_Base& graph) {
    return graph.IdText();
}

} // namespace

void TutorialStepNode::OnEnterNode(TutorialGraph_Base& graph) {
    auto& steps = static_cast<TutorialStepGraph&>(graph);
    NextNode = nullptr;
    IsEntered = true;
    for (const auto& action : tutorialStepActions) {
        if (action) {
            action->OnEnterStep(steps);
        }
    }
    // Conditions are switched on after the actions have run, so scratch values an action stored on
    // entry are already there for them.
    for (Transition_Base* edge : nextNodes) {
        for (const auto& condition : static_cast<StepTransition*>(edge)->conditions) {
            condition->OnEnableInit(steps);
        }
    }
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogTutorialStart(GraphId(graph), id);
    }
}

bool TutorialStepNode::Tick() {
    for (TutorialStepAction* action : updateInits) {
        action->UpdateInit(engine::Time::deltaTime);
    }
    // Edges are tried in order and the first whose conditions all hold wins; one without
    // conditions qualifies at once. If the first edge has one of two conditions met and the second
    // has none, the second is taken.
    for (Transition_Base* edge : nextNodes) {
        bool allMet = true;
        for (const auto& condition : static_cast<StepTransition*>(edge)->conditions) {
            if (!condition->IsConditionMet()) {
                allMet = false;
                break;
            }
        }
        if (allMet) {
            NextNode = static_cast<TutorialStepNode*>(edge->to);
            return true;
        }
    }
    if (nextNodes.empty()) {
        NextNode = nullptr;
        return true;
    }
    return false;
}

void TutorialStepNode::OnExitNode(TutorialGraph_Base& graph) {
    IsEntered = false;
    for (const auto& action : tutorialStepActions) {
        if (action) {
            action->OnExitStep();
        }
    }
    for (Transition_Base* edge : nextNodes) {
        for (const auto& condition : static_cast<StepTransition*>(edge)->conditions) {
            condition->OnDisableInit();
        }
    }
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogTutorialComplete(GraphId(graph), id);
    }
}

} // namespace Zentavo::Tutorial
