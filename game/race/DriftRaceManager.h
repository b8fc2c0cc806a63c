#pragma once

#include "game/race/RaceManager_Base.h"

namespace Zentavo::InGameSystem {

// The drift race's rules: drift zones on the track, drift assists on the cars (kept off for a
// while after a reset), and the drift score of the car that carries the score calculator.
class DriftRaceManager : public RaceManager_Base {
public:
    static constexpr const char* MissingDriftScoreCalculatorError =
        "DRIFT ARACININ ÜZERİNDE DriftScoreCalculator YOK!";
    static constexpr float AssistOffAfterReset = 1.2f;

    DriftRaceManager() = default;
    DriftRaceManager(const DriftRaceManager& other) = default;

    std::vector<RaceScenePartRef<IDriftAssist>> applyForceOnDriftList;
    RaceScenePartRef<IDriftScoreCalculator> driftScoreCalculator;

    void StartInit(InGameSystem::TrackConstants* constants) override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateAfterRaceStarted() override;
    void FixedUpdateAfterRaceStarted() override;
    void SetRaceVariables() override;
    void SetReferencesOnCar(KARVOTranslator::KarvoProxyControllerBase& proxy,
                            KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) override;

    void SetApplyDriftForce(KARVOTranslator::KarvoProxyControllerBase& proxy,
                            KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues);
    void SetDriftScoreCalculations(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                   KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues);
    void EventManager_OnSceneReadyToPlay() {}
};

} // namespace Zentavo::InGameSystem
