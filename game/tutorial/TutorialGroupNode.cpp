/*
 * Runs one tutorial by moving ActiveNode along its step graph. OnEnterNode only points at the
 * entry step; Tick enters a step once the scene fits, ticks it, and when it passes leaves it and
 * moves to NextNode. OnExitNode marks the step graph completed, while Abandon does not touch that
 * flag.
 */
#include "game/tutorial/TutorialGroupNode.h"

#include "engine/log/Debug.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStepGraph.h"
#include "game/tutorial/TutorialStepNode.h"

namespace Zentavo::Tutorial {

void TutorialGroupNode::OnEnterNode(TutorialGraph_Base&) {
    if (ActiveNode != nullptr && ActiveNode->IsEntered && stepGraph != nullptr) {
        ActiveNode->OnExitNode(*stepGraph);
    }
    ActiveNode = stepGraph != nullptr ? stepGraph->entryNode : nullptr;
}

void TutorialGroupNode::OnExitNode(TutorialGraph_Base&) {
    if (ActiveNode != nullptr && ActiveNode->IsEntered && stepGraph != nullptr) {
        ActiveNode->OnExitNode(*stepGraph);
    }
    ActiveNode = nullptr;
    if (stepGraph != nullptr) {
        stepGraph->IsCompleted = true;
    }
}

void TutorialGroupNode::Abandon() {
    if (ActiveNode != nullptr && ActiveNode->IsEntered && stepGraph != nullptr) {
        ActiveNode->OnExitNode(*stepGraph);
    }
    ActiveNode = nullptr;
}

bool TutorialGroupNode::Tick() {
    for (int taken = 0; taken < MaxTransitionsPerFrame; ++taken) {
        if (ActiveNode == nullptr) {
            return true;
        }
        // Entering waits for the scene here, so a step meant for another scene is tried again on
        // the next Tick.
        if (!ActiveNode->IsEntered) {
            const int scene = tutorialManager != nullptr ? tutorialManager->ActiveScene() : 0;
            if (!ActiveNode->IsSceneCompatible(scene)) {
                return false;
            }
            ActiveNode->SetTutorialManager(tutorialManager);
            ActiveNode->OnEnterNode(*stepGraph);
        }
        if (!ActiveNode->Tick()) {
            return false;
        }
        ActiveNode->OnExitNode(*stepGraph);
        // Read after OnExitNode, so a NextNode chosen during the exit still counts.
        ActiveNode = ActiveNode->NextNode;
    }
    engine::Debug::LogWarning("Tutorial \"" + id + "\" took " + std::to_string(MaxTransitionsPerFrame) +
                              " steps in one frame; it goes on next frame");
    // True when the 64th step was also the last, so no further Tick is needed to end the group.
    return ActiveNode == nullptr;
}

} // namespace Zentavo::Tutorial
