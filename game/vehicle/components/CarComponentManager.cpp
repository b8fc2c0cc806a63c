/*
 * Decides once, in Awake, whether the car is in a race scene, and that flag steers the rest. Awake
 * copies the component list from the reference holder, then initialises each component or destroys
 * it. OnEnable and OnDisable pass the car's state on to whatever is left in the list. Outside a
 * race a coroutine waits for the car to stop moving before it disables the kit's car controller,
 * and a global event can wake the controller and start that wait again. Entries are weak
 * references, so every loop checks for components that are gone.
 */
#include "game/vehicle/components/CarComponentManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/CarCheckPointController.h"
#include "game/vehicle/assists/PlayerVehicleAutoGasAndBrake.h"
#include "game/vehicle/components/CarComponent.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"
#include "game/vehicle/proxy/IKarvoProxy.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

namespace Zentavo::InGameSystem {

namespace {

using CarEvents = CarSystem::EventManager;

// The scene flags live in the global holder once the game has loaded it; before that (tools,
// tests without a shell) no scene is a race scene.
Common::GlobalVariablesHolder_SO* LoadedGlobalVariables() {
    // Find gives back a general object, so the cast also covers a missing holder: either way the
    // result is null, which Awake reads as not being in a race.
    return dynamic_cast<Common::GlobalVariablesHolder_SO*>(
        engine::Resources::Registry().Find(Common::GlobalVariablesHolder_SO::ResourceName));
}

void Hide(const engine::WeakRef<engine::Transform>& part) {
    if (engine::Transform* shown = part.get()) {
        shown->gameObject()->SetActive(false);
    }
}

void SwitchOff(engine::Behaviour* behaviour) {
    if (behaviour != nullptr) {
        behaviour->SetEnabled(false);
    }
}

} // namespace

// Only a race-only component outside a race is refused. With raceSceneOnlyComponent false the
// answer is true in both kinds of scene.
bool CarComponentManager::ShouldCarComponentWork(const CarComponent& carComponent) const {
    return !carComponent.raceSceneOnlyComponent || isRaceScene;
}

void CarComponentManager::Awake() {
    globalVariables = LoadedGlobalVariables();
    // This has to be set before InitCarComponents, which uses it to choose between keeping and
    // destroying a component. The event handlers read the same stored value later, so a change of
    // the global flag after Awake does not reach this car.
    isRaceScene = globalVariables != nullptr && globalVariables->IsRaceScene;
    InitCarComponents();
    if (!isRaceScene) {
        PrepareForOutsideRace();
    }
}

void CarComponentManager::InitCarComponents() {
    CarReferenceHolderOnCarPrefab* holder = carReferenceHolder.get();
    if (holder == nullptr) {
        engine::Debug::LogError("\"" + gameObject()->name +
                                "\" has no car reference holder for its components");
        // Emptying the list makes OnEnable a plain loop over nothing instead of driving components
        // that were never initialised.
        carComponents.clear();
        return;
    }
    // The loop works on the manager's own copy, so resetting an entry below leaves the holder's
    // list at its full length.
    carComponents = holder->carComponents;
    for (auto& entry : carComponents) {
        CarComponent* component = entry.get();
        if (component == nullptr) {
            continue;
        }
        if (ShouldCarComponentWork(*component)) {
            component->Init(*holder);
        } else {
            // The component goes at once, not at the end of the frame, so it is already gone when
            // OnEnable runs through the list.
            engine::Object::DestroyImmediate(component);
            entry.reset();
        }
    }
}

void CarComponentManager::PrepareForOutsideRace() {
    SwitchOff(GetComponent<KARVOTranslator::PlayerVehicleAutoGasAndBrake>());
    SwitchOff(carCheckPointController.get());
    SwitchOff(driftScoreCalculator.get());
    for (const auto& assist : raceCarAssists) {
        SwitchOff(assist.get());
    }
    Hide(carUICanvas);
    Hide(driver);
    for (const auto& exhaust : exhaustTRs) {
        Hide(exhaust);
    }
    // IsAtRest takes a missing body for a resting one, so the body has to be looked up before the
    // coroutine that polls it gets that far.
    rigidBody = GetComponent<engine::Rigidbody>();
    freezing = StartCoroutine(DisableKARVOComponents());
}

void CarComponentManager::OnEnable() {
    // Both events are shared by all cars, so each subscription here needs its counterpart in
    // OnDisable, or a disabled car would still be called.
    CarEvents::OnPlayerCarSpawned.Subscribe(this, &CarComponentManager::OnPlayerCarSpawned);
    CarEvents::OnEnableAndDisableKARVOCarControllerFor1Frame.Subscribe(
        this, &CarComponentManager::OnEnableAndDisableKARVOCarControllerFor1Frame);
    for (const auto& entry : carComponents) {
        if (CarComponent* component = entry.get()) {
            component->OnEnableInit();
        }
    }
}

void CarComponentManager::OnDisable() {
    CarEvents::OnPlayerCarSpawned.Unsubscribe(this, &CarComponentManager::OnPlayerCarSpawned);
    CarEvents::OnEnableAndDisableKARVOCarControllerFor1Frame.Unsubscribe(
        this, &CarComponentManager::OnEnableAndDisableKARVOCarControllerFor1Frame);
    if (const CarReferenceHolderOnCarPrefab* holder = carReferenceHolder.get()) {
        // The list is read afresh from the holder, so components added there since Awake are told
        // as well, and the next OnEnable drives them too. Entries whose component was destroyed
        // come back empty and are skipped below.
        carComponents = holder->carComponents;
    }
    for (const auto& entry : carComponents) {
        if (CarComponent* component = entry.get()) {
            component->OnDisableInit();
        }
    }
}

// Compares squares to save a root: the limit 0.0001 is a speed of 0.01 m/s. At 0.005 m/s the
// square is 0.000025 and the car rests; at 0.02 m/s it is 0.0004 and the wait goes on.
bool CarComponentManager::IsAtRest() const {
    const engine::Rigidbody* body = rigidBody.get();
    return body == nullptr || body->velocity().sqrMagnitude() < RestSqrSpeed;
}

engine::Routine CarComponentManager::DisableKARVOComponents() {
    // Held weakly because the coroutine sleeps over many frames and the proxy may be destroyed
    // meanwhile; it is looked up again after the last wait.
    engine::WeakRef<KARVOTranslator::PlayerKarvoProxyController> proxy =
        GetComponent<KARVOTranslator::PlayerKarvoProxyController>();
    if (!proxy) {
        co_return;
    }
    proxy->DisableKARVOOtherControllers();
    co_await engine::NextFrame{};
    // The fixed delay comes before the speed check because a car that has just been placed can
    // have no speed yet, and would pass as at rest before it has dropped onto its wheels.
    co_await engine::WaitForSeconds{SettleSeconds};
    co_await engine::WaitUntil{[this] { return IsAtRest(); }};
    if (auto* settled = proxy.get()) {
        settled->DisableKARVOCarController(true);
    }
}

void CarComponentManager::OnPlayerCarSpawned(Interface::IKarvoProxy* proxy) {
    // The event reports any player car, so the proxy's transform is compared with this car's root
    // to answer only for its own car.
    if (isRaceScene || proxy == nullptr || proxy->carTransform() != transform()->root()) {
        return;
    }
    if (auto* kitProxy = dynamic_cast<KARVOTranslator::KarvoProxyControllerBase*>(proxy)) {
        kitProxy->StopSounds();
    }
}

void CarComponentManager::OnEnableAndDisableKARVOCarControllerFor1Frame() {
    if (isRaceScene) {
        return;
    }
    auto* proxy = GetComponent<KARVOTranslator::PlayerKarvoProxyController>();
    if (proxy == nullptr) {
        return;
    }
    proxy->DisableKARVOCarController(false);
    // A freeze still waiting from before would stop the woken car before its new wheels settle.
    StopCoroutine(freezing);
    freezing = StartCoroutine(DisableKARVOComponents());
}

// A cloned car starts with references to the original's parts; each one is pointed at the clone's
// counterpart here. A new reference to a part of the car needs a line here too. globalVariables is
// left out because it is a shared asset and not part of the car.
void CarComponentManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(carReferenceHolder);
    map.Remap(carCheckPointController);
    for (auto& exhaust : exhaustTRs) {
        map.Remap(exhaust);
    }
    map.Remap(carUICanvas);
    map.Remap(driver);
    map.Remap(driftScoreCalculator);
    for (auto& assist : raceCarAssists) {
        map.Remap(assist);
    }
    map.Remap(rigidBody);
    for (auto& component : carComponents) {
        map.Remap(component);
    }
}

} // namespace Zentavo::InGameSystem
