/*
 * Drives the race scene by passing each engine call on to the active race manager and to the parts
 * held by the scene registry. Awake picks that manager from the race type, OnEnable starts the
 * parts, and the loading of the additive scenes triggers the real start through StartInit. From
 * then on the update methods only dispatch. Tear-down can arrive by two routes, and the tornDown
 * flag lets the first one do the work.
 */
#include "game/race/GeneralRaceManager.h"

#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DriftRaceManager.h"
#include "game/race/RaceChallengeValuesPublisher.h"
#include "game/race/RaceClock.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/StreetRaceManager.h"
#include "engine/core/Time.h"

#include <stdexcept>
#include <string>

namespace Zentavo::InGameSystem {

namespace {

using CommonEvents = Common::EventManager;

// Makes an absent part a no-op. The pointer is worked out by the caller before the check, so
// callers must test the registry themselves before asking it for a part.
template <class T> void Call(T* part, void (T::*operation)()) {
    if (part != nullptr) {
        (part->*operation)();
    }
}

} // namespace

// The registry is initialised before the track manager is taken from it. Tear-down is registered
// last, so a throw from SetSelectedRaceType leaves it unregistered.
void GeneralRaceManager::Awake() {
    ReferenceManager_RacingSystem* registry = Registry();
    if (registry != nullptr) {
        registry->AwakeInit();
        Call(registry->TrackManager(), &Interface::ISubManager::InitAwake);
    }
    SetSelectedRaceType();
    if (RaceClock* clock = GetComponent<RaceClock>(); clock != nullptr && registry != nullptr) {
        clock->ResetForRace(activeRaceVariablesHolderSO, registry->PlayerActiveCarKarvoValuesHolder(),
                            registry->AIActiveCarKarvoValuesHolderList());
    }
    CommonEvents::RegisterEngineEventFunction(Common::EngineEventFunction::OnDisable, this,
                                              [this] { CustomOnDisable(); });
}

void GeneralRaceManager::SetSelectedRaceType() {
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolderSO != nullptr ? activeRaceVariablesHolderSO->RaceSo() : nullptr;
    // A race scene cannot run without a race, so this throws rather than falling back to the
    // default race type.
    if (race == nullptr) {
        throw std::invalid_argument("the active race holder names no race for the race scene");
    }
    selectedRaceType = race->RaceType();
    RaceManager_Base* chosen = nullptr;
    switch (selectedRaceType) {
    case Common::RaceType::DRIFT:
        chosen = GetComponent<DriftRaceManager>();
        break;
    case Common::RaceType::DRAG:
        chosen = GetComponent<DragRaceManager>();
        break;
    case Common::RaceType::STREET:
        chosen = GetComponent<StreetRaceManager>();
        break;
    default:
        throw std::out_of_range("raceType " + std::to_string(static_cast<int>(selectedRaceType)) +
                                " has no race manager");
    }
    // The type is known here, but this object lacks the matching component; without the check the
    // next lines would use a null manager.
    if (chosen == nullptr) {
        throw std::logic_error("the race scene carries no race manager for its race type");
    }
    // Has to be set before DisableAllOtherRaceManagers, which compares every manager with it and
    // would otherwise disable the chosen one too.
    activeRaceManager = chosen;
    chosen->AwakeInit();
    DisableAllOtherRaceManagers();
}

void GeneralRaceManager::DisableAllOtherRaceManagers() {
    const RaceManager_Base* active = activeRaceManager.get();
    for (RaceManager_Base* manager : GetComponents<RaceManager_Base>()) {
        // Enables the active manager and disables the rest in one pass: in a drag race the
        // DragRaceManager gets true, a drift or street manager on the same object false.
        manager->SetEnabled(manager == active);
    }
}

void GeneralRaceManager::OnEnable() {
    ReferenceManager_RacingSystem* registry = Registry();
    // The active manager is enabled even when there is no registry; everything after the check
    // depends on the registry.
    Call(activeRaceManager.get(), &RaceManager_Base::OnEnableInit);
    if (registry == nullptr) {
        return;
    }
    Call(registry->TrackManager(), &Interface::ISubManager::OnEnableInit);
    Call(registry->CarRacePositionCalculator(), &Interface::ISubManager::OnEnableInit);
    Call(registry->ObjectiveManager(), &IRaceObjectiveManager::OnEnableInit);
    Call(registry->GameOverManager(), &Interface::ISubManager::OnEnableInit);
    RaceChallengeValuesPublisher::Publish();
    // StartInit waits for this event, because the checkpoint chains and track constants are used
    // only after the additive scenes are in.
    CommonEvents::OnAdditiveScenesLoaded.Subscribe(this,
                                                   &GeneralRaceManager::EventManager_OnAdditiveScenesLoaded);
    Call(registry->AudioPlayerRace_SO(), &Common::AudioPlayerRace_SO::OnEnableInit);
    Call(registry->HiddenInLowManager(), &Interface::ISubManager::OnEnableInit);
}

void GeneralRaceManager::CustomOnDisable() {
    if (tornDown) {
        return;
    }
    // Set before the work begins, so a second call returns at once, whether it comes from
    // OnDestroy or from inside one of the calls below.
    tornDown = true;
    if (RaceClock* clock = GetComponent<RaceClock>()) {
        clock->OnDisableInit();
    }
    ReferenceManager_RacingSystem* registry = Registry();
    // From here the parts are shut down in the same order in which OnEnable started them.
    Call(activeRaceManager.get(), &RaceManager_Base::OnDisableInit);
    if (registry == nullptr) {
        return;
    }
    Call(registry->TrackManager(), &Interface::ISubManager::OnDisableInit);
    Call(registry->CarRacePositionCalculator(), &Interface::ISubManager::OnDisableInit);
    Call(registry->ObjectiveManager(), &IRaceObjectiveManager::OnDisableInit);
    Call(registry->GameOverManager(), &Interface::ISubManager::OnDisableInit);
    RaceChallengeValuesPublisher::Withdraw();
    CommonEvents::OnAdditiveScenesLoaded.Unsubscribe(
        this, &GeneralRaceManager::EventManager_OnAdditiveScenesLoaded);
    Call(registry->AudioPlayerRace_SO(), &Common::AudioPlayerRace_SO::OnDisableInit);
    Call(registry->HiddenInLowManager(), &Interface::ISubManager::OnDisableInit);
}

void GeneralRaceManager::EventManager_OnAdditiveScenesLoaded() {
    // Dropping the subscription first makes this a one-time start: a later load of additive scenes
    // does not start the race again. CustomOnDisable also unsubscribes, for a scene torn down
    // before the event came.
    CommonEvents::OnAdditiveScenesLoaded.Unsubscribe(
        this, &GeneralRaceManager::EventManager_OnAdditiveScenesLoaded);
    OnAddittiveScenesLoaded();
}

void GeneralRaceManager::OnAddittiveScenesLoaded() {
    ReferenceManager_RacingSystem* registry = Registry();
    if (registry == nullptr) {
        return;
    }
    // Both checkpoint chains are initialised before the race manager starts, so whatever StartInit
    // sets going finds them ready.
    Call(registry->CheckPointCollidersForDrift(), &ICheckPointChain::Init);
    Call(registry->StandardCheckPointColliders(), &ICheckPointChain::Init);
    if (RaceManager_Base* manager = activeRaceManager.get()) {
        manager->StartInit(registry->TrackConstants());
    }
    // For this part InitAwake comes second: its OnEnableInit has already run in OnEnable.
    Call(registry->HiddenInLowManager(), &Interface::ISubManager::InitAwake);
}

void GeneralRaceManager::Update() {
    // The race manager updates first, then the objectives, then the clock, so the objectives are
    // evaluated before the clock's update for this frame.
    Call(activeRaceManager.get(), &RaceManager_Base::OnUpdateInit);
    const ReferenceManager_RacingSystem* registry = Registry();
    if (IRaceObjectiveManager* objectives = registry != nullptr ? registry->ObjectiveManager() : nullptr) {
        objectives->UpdateInit(engine::Time::deltaTime);
    }
    if (RaceClock* clock = GetComponent<RaceClock>()) {
        clock->UpdateInit(engine::Time::deltaTime);
    }
}

void GeneralRaceManager::OnDestroy() {
    // A scene that goes away without the tear-down registry still lets go of its cars and events.
    CustomOnDisable();
}

void GeneralRaceManager::LateUpdate() {
    Call(activeRaceManager.get(), &RaceManager_Base::OnLateUpdateInit);
}

void GeneralRaceManager::FixedUpdate() {
    Call(activeRaceManager.get(), &RaceManager_Base::OnFixedUpdateInit);
}

// Not an engine callback: GeneralRaceManager_LateUpdate calls it from its own fixed-step hook,
// after the ordinary FixedUpdate dispatch.
void GeneralRaceManager::LateFixedUpdate() {
    Call(activeRaceManager.get(), &RaceManager_Base::OnLateFixedUpdateInit);
}

void GeneralRaceManager::LateUpdateInit() {
    const ReferenceManager_RacingSystem* registry = Registry();
    Call(registry != nullptr ? registry->CameraRigBrainController() : nullptr,
         &IRaceCameraBrain::LateUpdateInit);
}

} // namespace Zentavo::InGameSystem
