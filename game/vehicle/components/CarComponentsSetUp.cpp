/*
 * Assembles the car in an order that later code relies on. The holder comes first because each
 * added component is entered in its list, and the manager comes last and receives that holder. The
 * race-only mark set on each component here is what the manager later uses to keep or destroy it.
 */
#include "game/vehicle/components/CarComponentsSetUp.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/race/CarCheckPointController.h"
#include "game/vehicle/components/AnalyticsCarComponent.h"
#include "game/vehicle/components/CarChallengeDataRecorderComponent.h"
#include "game/vehicle/components/CarComponentManager.h"
#include "game/vehicle/components/CarDamageCollisionChecker.h"
#include "game/vehicle/components/CarLightController.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"
#include "game/vehicle/components/CarToCarDamageMultiplier.h"
#include "game/vehicle/components/CarWithCarCollisionChecker.h"
#include "game/vehicle/components/PlayerCarAudioControllerComponent.h"

#include <memory>

namespace Zentavo::InGameSystem {

namespace {

// Adds a component, marks it and lists it in one step, so that none is on the car without the
// manager knowing it. The order of calls is the order in which the manager initialises and drives
// the components.
template <class T>
T* AddCarComponent(engine::GameObject& root, CarReferenceHolderOnCarPrefab& holder, bool raceOnly) {
    T* component = root.AddComponent<T>();
    component->raceSceneOnlyComponent = raceOnly;
    holder.carComponents.emplace_back(component);
    return component;
}

} // namespace

CarComponentManager& CarComponentsSetUp::AddTo(engine::GameObject& root, bool isPlayer) {
    auto* holder = root.AddComponent<CarReferenceHolderOnCarPrefab>();
    if (isPlayer) {
        AddCarComponent<CarChallengeDataRecorderComponent>(root, *holder, true);
        AddCarComponent<PlayerCarAudioControllerComponent>(root, *holder, true);
        AddCarComponent<CarToCarDamageMultiplier>(root, *holder, true);
        // The checkpoint controller must already be on the root, since it is looked up here and
        // again for the manager below, not added.
        AddCarComponent<AnalyticsCarComponent>(root, *holder, true)->_carCheckPointController =
            root.GetComponent<CarCheckPointController>();
    }
    // Not race-only, so it survives outside races. A player's car lists five components in a race
    // and keeps this one elsewhere; an opponent lists just this one.
    AddCarComponent<CarLightController>(root, *holder, false);

    root.AddComponent<CarDamageCollisionChecker>();
    auto* ghost = root.AddComponent<CarWithCarCollisionChecker>();
    ghost->carColliderTransformParent = root.transform();
    auto ghostMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    ghostMaterial->name = "Ghost";
    ghost->carMaterialChanger.carGhostMaterial = ghostMaterial;
    // White at 0.35 opacity; the material changer writes this colour into the ghost material when
    // it is initialised.
    ghost->carMaterialChanger.resetColor = engine::Color{1.0f, 1.0f, 1.0f, 0.35f};

    auto* manager = root.AddComponent<CarComponentManager>();
    // The holder is set only after the manager has been added, so the manager's Awake must not run
    // inside AddComponent: without a holder it logs an error and drives nothing.
    manager->carReferenceHolder = holder;
    manager->carCheckPointController = root.GetComponent<CarCheckPointController>();
    return *manager;
}

} // namespace Zentavo::InGameSystem
