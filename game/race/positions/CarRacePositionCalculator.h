#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/foundation/lifecycle/MonoInit_Base.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::Common {
class BoolVariable;
class FloatVariable;
class IntVariable;
} // namespace Zentavo::Common

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::InGameSystem::Objective {
class BeatOpponentObjective;
}

namespace Zentavo::InGameSystem {

// The running order of a race with opponents.
//
// Rules of use:
//   - A sub-manager of the race driver: OnEnableInit (whose first call runs FirstInit) and
//     OnDisableInit come with the race scene. A race without opponents keeps no positions and
//     leaves myPosition as the race set it up (1).
//   - Cars are ordered by the last standard checkpoint passed, then by who reached it first (at the
//     start: who is nearer the next checkpoint). At the race end the cars without a finish time get
//     one estimated from the player's time and their progress, and every car is ordered by time.
//   - The order and myPosition are reset at the first init of each race: positions are shared
//     values that would otherwise carry the last race's order into the next.
class CarRacePositionCalculator : public Common::MonoInit_Base, public Interface::ISubManager {
public:
    // One car of the race.
    struct CarPosition {
        engine::WeakRef<engine::Transform> carTransform;
        int carLastCheckPointIndex = 0;
        long long checkPointJoinIndex = 0;
        bool isPlayerCar = false;
        // The opponent's seat (its AI index; -1 for the player): opponents may share one car's data,
        // so the seat, not the car data's transform, tells them apart.
        int aiIndex = -1;
        Common::FloatVariable* finishTime = nullptr;
        int MyPosition = 0;

        float FinishTimeValue() const;
    };

    CarRacePositionCalculator() = default;
    CarRacePositionCalculator(const CarRacePositionCalculator& other) = default;

    Objective::BeatOpponentObjective* opponent = nullptr;
    // The player's place, 1 = first; set with the scene.
    Common::IntVariable* myPosition = nullptr;
    Common::BoolVariable* isRaceEnded = nullptr;
    std::vector<CarPosition> positions;
    long long counter = 0;
    bool skipInit = false;

    int PlayerPosition() const;
    const std::vector<CarPosition>& Positions() const { return positions; }

    void InitAwake() override {}
    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void EventManager_OnPlayerCarSpawned(Interface::IKarvoProxy* proxy);
    void EventManager_OnAICarSpawned(Interface::IKarvoProxy* proxy);
    void EventManager_OnRaceStarted();
    void OnRaceEnd();
    void EventManager_OnCheckPointPassed(engine::Transform* car, int index);
    void EventManager_OnCheckPointFoundByRaycast(engine::Transform* car, int index);

    void AddPositions(CarPosition position);
    // The entry of the opponent in that seat, or nullptr when it has none.
    const CarPosition* EntryOfSeat(int aiIndex) const;
    void SetInitialPositions();
    void CalculatePositions();
    void CalculateAIFinishTimes();
    // time / index × total; infinite for a car that passed no checkpoint (never NaN).
    static float CalculateFinishTime(float time, int checkPointIndex, int total);
    void SetPositionsByTime();

private:
    CarPosition* EntryOf(const engine::Transform* car);
    void PublishPlaces();
    int TotalCheckpointCount() const;
};

} // namespace Zentavo::InGameSystem
