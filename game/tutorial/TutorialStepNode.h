#pragma once

#include "game/tutorial/Node_Base.h"
#include "game/tutorial/TutorialStepAction.h"

#include <memory>
#include <vector>

namespace Zentavo::Tutorial {

class TutorialStepGraph;

// One step of a tutorial: the actions it runs when entered and left, the scenes it may be entered
// in, and (through its outgoing edges) what it waits for. A listener step waits in the background
// and never makes its tutorial the one in front.
class TutorialStepNode final : public Node_Base {
public:
    int activeScenes = 0;
    bool isListener = false;
    // Entries may be null; they are skipped.
    std::vector<std::unique_ptr<TutorialStepAction>> tutorialStepActions;
    // Actions of this step that are called every frame while it is entered, in this order.
    std::vector<TutorialStepAction*> updateInits;

    TutorialStepNode* NextNode = nullptr;
    bool IsEntered = false;

    bool IsSceneCompatible(int scene) const { return (scene & activeScenes) != 0; }

    // The graph argument is the step graph that owns this step.
    void OnEnterNode(TutorialGraph_Base& graph) override;
    void OnExitNode(TutorialGraph_Base& graph) override;
    // True when the step is done: an edge qualified (NextNode is its end) or the step has no edge
    // (NextNode is null).
    bool Tick() override;
};

} // namespace Zentavo::Tutorial
