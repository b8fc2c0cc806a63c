/*
 * Moves a car's body and wheel objects to the reset layer after a reset, gives the car its ghost
 * look, and undoes both when a timed wait runs out. The reset event starts the wait, contact with
 * another car cancels it, and the end of that contact starts a shorter one. isCarResetEvent gates
 * the trigger callbacks, so contacts outside a reset change nothing. Awake has to run first, since
 * it resolves the layers and gathers the objects that are switched.
 */
#include "game/vehicle/components/CarWithCarCollisionChecker.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/templates/VehicleLayers.h"

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;

// parent and everything below it, parent first.
std::vector<engine::GameObject*> Subtree(engine::Transform* parent) {
    // The list doubles as the work queue: it grows while the outer loop walks it, level by level.
    // It is indexed because push_back may reallocate and would invalidate iterators.
    std::vector<engine::GameObject*> found;
    if (parent == nullptr) {
        return found;
    }
    found.push_back(parent->gameObject());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const engine::Transform* at = found[i]->transform();
        for (int child = 0; child < at->childCount(); ++child) {
            found.push_back(at->GetChild(child)->gameObject());
        }
    }
    return found;
}

void SetLayer(const std::vector<engine::WeakRef<engine::GameObject>>& objects, int layer) {
    for (const auto& ref : objects) {
        if (engine::GameObject* object = ref.get()) {
            object->layer = layer;
        }
    }
}

} // namespace

void CarWithCarCollisionChecker::Awake() {
    rootTransform = transform()->root();
    // The layer numbers come before InitColliders, which picks the body objects by comparing with
    // defaultLayerForCollider.
    resetLayer_Layer = Vehicle::VehicleLayers::Ensure(resetLayerName);
    defaultLayerForCollider = Vehicle::VehicleLayers::Ensure(defaultLayerNameForCollider);
    defaultLayerorWheels = Vehicle::VehicleLayers::Ensure(defaultLayerNameForWheels);
    InitColliders();
    carMaterialChanger.Init(rootTransform.get());
}

void CarWithCarCollisionChecker::InitColliders() {
    karvoColliders.clear();
    karvoColliders.reserve(3);
    wheelColliders.clear();
    wheelColliders.reserve(4);
    for (engine::GameObject* object : Subtree(carColliderTransformParent.get())) {
        // Objects on other layers under the body parent are left out, so a reset never moves them
        // and the restore cannot put them on the body layer.
        if (object->layer == defaultLayerForCollider) {
            karvoColliders.emplace_back(object);
        }
    }
    for (engine::GameObject* object : Subtree(wheelCollidersParentTransform.get())) {
        wheelColliders.emplace_back(object);
    }
}

void CarWithCarCollisionChecker::OnEnable() {
    RaceEvents::OnResetCar.Subscribe(this, &CarWithCarCollisionChecker::OnResetCar);
}

void CarWithCarCollisionChecker::OnDisable() {
    RaceEvents::OnResetCar.Unsubscribe(this, &CarWithCarCollisionChecker::OnResetCar);
}

void CarWithCarCollisionChecker::OnResetCar(engine::Transform* carTransform) {
    // The event carries the root of the car that was reset; a checker on a different car ignores
    // it.
    if (carTransform == nullptr || carTransform != rootTransform.get()) {
        return;
    }
    ChangeLayerAndMakeCarGhost(true);
    isCarResetEvent = true;
}

void CarWithCarCollisionChecker::ChangeLayerAndMakeCarGhost(bool isGhost) {
    if (isGhost) {
        SetLayer(karvoColliders, resetLayer_Layer);
        SetLayer(wheelColliders, resetLayer_Layer);
        // The wait reads its length from this field, so it is set before RestartWait.
        waitingForOpenCollider = ghostSecondsAfterReset;
        RestartWait();
        carMaterialChanger.MakeTheCarGhost();
        return;
    }
    SetLayer(karvoColliders, defaultLayerForCollider);
    SetLayer(wheelColliders, defaultLayerorWheels);
    // From here on the trigger callbacks do nothing until the next reset.
    isCarResetEvent = false;
    carMaterialChanger.ResetCarToInitialMaterials();
}

void CarWithCarCollisionChecker::RestartWait() {
    // Dropping the pending wait first keeps a single one alive; an older one would turn the car
    // solid too early.
    StopAllCoroutines();
    StartCoroutine(WaitForOpenCollidersAgain());
}

engine::Routine CarWithCarCollisionChecker::WaitForOpenCollidersAgain() {
    co_await engine::WaitForSeconds{waitingForOpenCollider};
    ChangeLayerAndMakeCarGhost(false);
}

// The tag is read from the root, because the collider that was touched may sit deep inside the
// other car.
bool CarWithCarCollisionChecker::IsCar(const engine::Collider& other) const {
    const engine::Transform* otherRoot = other.transform()->root();
    return otherRoot->CompareTag(aiCarTag) || otherRoot->CompareTag(playerCarTag);
}

void CarWithCarCollisionChecker::OnTriggerEnter(engine::Collider& other) {
    if (isCarResetEvent && IsCar(other)) {
        StopAllCoroutines();
    }
}

// Repeats the cancel during contact. This covers an overlap that began before the reset, and a
// wait restarted by one car leaving while another still overlaps.
void CarWithCarCollisionChecker::OnTriggerStay(engine::Collider& other) {
    if (isCarResetEvent && IsCar(other)) {
        StopAllCoroutines();
    }
}

// Example: a reset at 0 s would end at 2 s, but contact from 1 s to 1.8 s cancels that wait, and
// the car turns solid at 1.8 + 1.5 = 3.3 s.
void CarWithCarCollisionChecker::OnTriggerExit(engine::Collider& other) {
    if (isCarResetEvent && IsCar(other)) {
        waitingForOpenCollider = ghostSecondsAfterOverlap;
        RestartWait();
    }
}

void CarWithCarCollisionChecker::RemapReferences(const engine::CloneMap& map) {
    map.Remap(wheelCollidersParentTransform);
    map.Remap(carColliderTransformParent);
    map.Remap(rootTransform);
}

} // namespace Zentavo::InGameSystem
