#pragma once

#include "game/tutorial/Node_Base.h"

namespace Zentavo::Tutorial {

class TutorialStepGraph;
class TutorialStepNode;

// One tutorial in the group graph: it walks its step graph from the entry step. Completion is kept
// in the step graph, which the tutorial database saves.
class TutorialGroupNode final : public Node_Base {
public:
    // Steps taken in one frame at most: a run of steps that all pass at once ends there and goes on
    // next frame, so content that loops without waiting can never hang a frame.
    static constexpr int MaxTransitionsPerFrame = 64;

    TutorialStepGraph* stepGraph = nullptr;
    TutorialStepNode* ActiveNode = nullptr;

    TutorialStepGraph* StepGraph() const { return stepGraph; }

    // (Re)starts at the entry step; a step still entered from an earlier run is left first.
    void OnEnterNode(TutorialGraph_Base& graph) override;
    void OnExitNode(TutorialGraph_Base& graph) override;
    // True when the group has run out of steps.
    bool Tick() override;
    // Stops without completing: the step still entered is left, and the group starts over when it is
    // entered again.
    void Abandon();
};

} // namespace Zentavo::Tutorial
