#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {
class Behaviour;
class Rigidbody;
class Transform;
} // namespace engine

namespace Zentavo::Common {
class GlobalVariablesHolder_SO;
}

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::InGameSystem {

class CarCheckPointController;
class CarComponent;
class CarReferenceHolderOnCarPrefab;

// Drives the car components of one car and, on a car shown outside a race (garage, menus,
// showroom), strips it down: race-only components go, the race assists, in-race canvas, driver
// and exhausts are switched off, and once the car has settled its kit controller is stopped.
class CarComponentManager : public engine::MonoBehaviour {
public:
    // Below this squared speed (m/s) a car shown outside a race counts as at rest.
    static constexpr float RestSqrSpeed = 0.0001f;
    // How long a car shown outside a race settles before it may be frozen.
    static constexpr float SettleSeconds = 0.3f;

    CarComponentManager() = default;
    CarComponentManager(const CarComponentManager& other) = default;

    engine::WeakRef<CarReferenceHolderOnCarPrefab> carReferenceHolder;
    engine::WeakRef<CarCheckPointController> carCheckPointController;
    std::vector<engine::WeakRef<engine::Transform>> exhaustTRs;
    engine::WeakRef<engine::Transform> carUICanvas;
    engine::WeakRef<engine::Transform> driver;
    engine::WeakRef<engine::Behaviour> driftScoreCalculator;
    // The race's other assists on the car (reset, drag control, drift forces), switched off
    // outside races.
    std::vector<engine::WeakRef<engine::Behaviour>> raceCarAssists;
    engine::WeakRef<engine::Rigidbody> rigidBody;
    Common::GlobalVariablesHolder_SO* globalVariables = nullptr;
    std::vector<engine::WeakRef<CarComponent>> carComponents;
    bool isRaceScene = false;

    bool ShouldCarComponentWork(const CarComponent& carComponent) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void InitCarComponents();
    void PrepareForOutsideRace();
    bool IsAtRest() const;
    engine::Routine DisableKARVOComponents();
    void OnPlayerCarSpawned(Interface::IKarvoProxy* proxy);
    void OnEnableAndDisableKARVOCarControllerFor1Frame();

    engine::RoutineHandle freezing;
};

} // namespace Zentavo::InGameSystem
