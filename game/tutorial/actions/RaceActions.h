#pragma once

#include "engine/core/WeakRef.h"
#include "game/tutorial/TutorialStepAction.h"

namespace Zentavo::KARVOTranslator {
class KarvoProxyControllerBase;
}
namespace Zentavo::InGameSystem {
class CarCheckPointController;
}

namespace Zentavo::Tutorial {

// Paces the opponent of a first race every frame from its power at entry: boosted once it has passed
// most of the checkpoints, held back while it is more than one checkpoint ahead, pushed on otherwise.
// The factor is set from the power at entry each frame, never compounded, and stays when the step is
// left. Without a race, an opponent or their checkpoints it logs and does nothing.
class ControlAIRaceDifficulty final : public TutorialStepAction {
public:
    float fullBoostAfterCheckpoints = 0.7f;
    float boostValueAfterCheckpoints = 2.8f;
    float boostValueIfAIInFront = 2.1f;
    float boostValueElse = 0.6f;

    void OnEnterStep(TutorialStepGraph& graph) override;
    bool NeedsUpdate() const override { return true; }
    void UpdateInit(float deltaTime) override;

    // The factor for the opponent's and the player's next checkpoints on a track of that many.
    float FactorFor(int aiNext, int playerNext, int totalCheckpoints) const;

private:
    engine::WeakRef<KARVOTranslator::KarvoProxyControllerBase> aiProxyBase;
    engine::WeakRef<InGameSystem::CarCheckPointController> aiCheckpointController;
    engine::WeakRef<InGameSystem::CarCheckPointController> playerCheckpointController;
    float initialRatio = 1.0f;
    int totalCheckpoints = 0;
};

// Fades the car sounds out (isOn false) or back in over 0.4 s.
class SetCarAudioAction final : public TutorialStepAction {
public:
    bool isOn = true;
    void OnEnterStep(TutorialStepGraph& graph) override;
};

} // namespace Zentavo::Tutorial
