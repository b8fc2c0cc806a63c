#pragma once

#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/vehicle/testground/TestTrack.h"

#include <memory>
#include <vector>

class KARVO_CarControllerV3;

namespace Zentavo::Common {
class BoolVariable;
class CarControlTypeVariable;
class GearAndRatiosHolder;
} // namespace Zentavo::Common

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::InGameSystem {
class ReferenceManager_RacingSystem;
}

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
class AIKarvoProxyController;
class KarvoProxyControllerBase;
class PlayerKarvoProxyController;
} // namespace Zentavo::KARVOTranslator

namespace Zentavo::Vehicle {

class RaceCarTemplate_SO;

// A race on a test track for tests, tools and benchmarks, standing in for the race scene's race
// manager: it spawns the cars from their templates, sets each up as the race does when its proxy
// announces it (Init with the race's gear table and variables, SetCarStats with the template's
// stats, the track's route), holds them on the grid until the start and runs every proxy's phase
// hooks in the race's order each frame, physics step and late physics pass. The engine calls it;
// make it before the cars so it runs ahead of them.
class TestRaceDriver : public engine::MonoBehaviour {
public:
    TestRaceDriver();
    ~TestRaceDriver() override;

    Common::RaceType raceType = Common::RaceType::STREET;
    const TestTrack* track = nullptr;
    bool raceStarted = false;
    bool raceEnded = false;

    // The race's settings: its gear table (by race type), automatic gears and control type.
    void Setup(Common::RaceType type, const TestTrack& raceTrack, bool automaticGears,
               Common::CarControlType controlType);

    KARVOTranslator::PlayerKarvoProxyController* SpawnPlayer(const RaceCarTemplate_SO& carTemplate,
                                                             TrackPose pose);
    KARVOTranslator::AIKarvoProxyController* SpawnAI(const RaceCarTemplate_SO& carTemplate, TrackPose pose,
                                                     int aiIndex, int aiCount);
    // The player and count - 1 opponents on the track's first spawn points.
    void SpawnField(int count);

    void StartRace();
    void EndRace();

    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO& PlayerHolder() const { return *holders.front(); }
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO& AIHolder(int aiIndex) const;
    const std::vector<engine::WeakRef<KARVOTranslator::KarvoProxyControllerBase>>& Proxies() const {
        return proxies;
    }
    KARVOTranslator::PlayerKarvoProxyController* Player() const;
    KARVO_CarControllerV3* Kit(const KARVOTranslator::KarvoProxyControllerBase& proxy) const;
    Common::GearAndRatiosHolder* GearTable() const { return gearTable; }

    void Update() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerCarSpawned(Interface::IKarvoProxy* proxy);
    void OnAICarSpawned(Interface::IKarvoProxy* proxy);
    void SetUpCar(KARVOTranslator::KarvoProxyControllerBase& proxy,
                  KARVOTranslator::ActiveCarKARVOVariablesHolder_SO& holder);
    void LatePhysicsPass();
    engine::GameObject* NewCar(const RaceCarTemplate_SO& carTemplate, TrackPose pose);

    Common::GearAndRatiosHolder* gearTable = nullptr;
    std::unique_ptr<Common::BoolVariable> automaticGear;
    std::unique_ptr<Common::CarControlTypeVariable> carControlType;
    // The player's holder first, then one per opponent seat.
    std::vector<std::unique_ptr<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO>> holders;
    std::vector<engine::WeakRef<KARVOTranslator::KarvoProxyControllerBase>> proxies;
    engine::WeakRef<KARVOTranslator::PlayerKarvoProxyController> player;
    engine::WeakRef<InGameSystem::ReferenceManager_RacingSystem> references;
    const RaceCarTemplate_SO* spawning = nullptr;
    engine::ScopedHook latePass;
};

} // namespace Zentavo::Vehicle
