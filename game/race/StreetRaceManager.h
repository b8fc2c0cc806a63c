#pragma once

#include "engine/core/Routine.h"
#include "game/race/RaceManager_Base.h"

namespace Zentavo::CarSystem {
class Race_SO_Base;
}

namespace Zentavo::InGameSystem {

// The street race's rules: drift assists on every car, the road guide once the track is in, and
// the on-screen marker on the opponent that the race's first opponent objective names.
class StreetRaceManager : public RaceManager_Base {
public:
    StreetRaceManager() = default;
    StreetRaceManager(const StreetRaceManager& other) = default;

    std::vector<RaceScenePartRef<IDriftAssist>> applyForceOnDriftList;

    // The active race, read through the scene registry.
    CarSystem::Race_SO_Base* RaceSO() const;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnRaceStarted() override;
    void UpdateAfterRaceStarted() override;
    void FixedUpdateAfterRaceStarted() override;
    void SetRaceVariables() override;
    void SetReferencesOnCar(KARVOTranslator::KarvoProxyControllerBase& proxy,
                            KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) override;

    void SetApplyDriftForce(KARVOTranslator::KarvoProxyControllerBase& proxy,
                            KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues);
    void CheckForOpponentAndInitHudSystem();
    void OnAdditiveSceneLoaded();
    void EventManager_OnAdditiveScenesLoaded();

private:
    engine::Routine FollowOpponent(IOpponentObjective* objective);
};

} // namespace Zentavo::InGameSystem
