/*
 * Scales the opponent's final drive ratio during a race by how far it leads in checkpoints, and
 * fades the car sounds. Entering the pacing step gathers weak references to the opponent's drive
 * proxy and both cars' checkpoint controllers, and reads the starting ratio. The per-frame update
 * then compares the two next-checkpoint indexes and writes a new ratio, so it depends on what the
 * entry found.
 */
#include "game/tutorial/actions/RaceActions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/CarCheckPointController.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/shell/sound/GeneralSoundAndMusicManager.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

namespace Zentavo::Tutorial {

void ControlAIRaceDifficulty::OnEnterStep(TutorialStepGraph&) {
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    const auto* race = registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    engine::Transform* opponent = race != nullptr ? race->GetOpponentAITransform() : nullptr;
    const auto* player = race != nullptr ? race->SelectedCarDatabase() : nullptr;
    engine::Transform* playerCar = player != nullptr ? player->RuntimeTransform() : nullptr;
    auto* proxy = opponent != nullptr
                      ? opponent->gameObject()->GetComponent<KARVOTranslator::KarvoProxyControllerBase>()
                      : nullptr;
    auto* aiCheckpoints =
        opponent != nullptr
            ? opponent->gameObject()->GetComponentInChildren<InGameSystem::CarCheckPointController>()
            : nullptr;
    auto* playerCheckpoints =
        playerCar != nullptr
            ? playerCar->gameObject()->GetComponentInChildren<InGameSystem::CarCheckPointController>()
            : nullptr;
    // Stored before the null check, so a failed entry also replaces references left from an
    // earlier one; one empty reference is enough to make UpdateInit do nothing.
    aiProxyBase = engine::WeakRef<KARVOTranslator::KarvoProxyControllerBase>(proxy);
    aiCheckpointController = engine::WeakRef<InGameSystem::CarCheckPointController>(aiCheckpoints);
    playerCheckpointController = engine::WeakRef<InGameSystem::CarCheckPointController>(playerCheckpoints);
    if (proxy == nullptr || aiCheckpoints == nullptr || playerCheckpoints == nullptr) {
        engine::Debug::LogWarning("Tutorial: this race has no opponent to pace");
        return;
    }
    initialRatio = proxy->KARVO_FinalRatio();
    totalCheckpoints = aiCheckpoints->TotalCheckpointCount();
}

// The threshold is tested first, so it wins however large the lead is. With the default values and
// 10 checkpoints it lies at about 7: an opponent heading for 8 gets 2.8 wherever the player is, 5
// against the player's 3 gets 0.6, and 4 against 3 leads by just one and gets 2.1.
float ControlAIRaceDifficulty::FactorFor(int aiNext, int playerNext, int checkpoints) const {
    const float totalCheckpointCountRatio = fullBoostAfterCheckpoints * static_cast<float>(checkpoints);
    if (totalCheckpointCountRatio < static_cast<float>(aiNext)) {
        return boostValueAfterCheckpoints;
    }
    if (aiNext > playerNext + 1) {
        return boostValueElse;
    }
    return boostValueIfAIInFront;
}

void ControlAIRaceDifficulty::UpdateInit(float) {
    auto* proxy = aiProxyBase.get();
    const auto* ai = aiCheckpointController.get();
    const auto* player = playerCheckpointController.get();
    // A car can also disappear while the step runs, which empties its weak reference.
    if (proxy == nullptr || ai == nullptr || player == nullptr) {
        return;
    }
    proxy->SetKARVO_FinalRatio(
        initialRatio * FactorFor(ai->nextCheckPointIndex, player->nextCheckPointIndex, totalCheckpoints));
}

void SetCarAudioAction::OnEnterStep(TutorialStepGraph&) {
    if (auto* sound = engine::Object::FindObjectOfType<Managers::GeneralSoundAndMusicManager>()) {
        // The call takes a mute flag, hence the negation of isOn.
        sound->MuteCarMaster(!isOn, 0.4f);
    }
}

} // namespace Zentavo::Tutorial
