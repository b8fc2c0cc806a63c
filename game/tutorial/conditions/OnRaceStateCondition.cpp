/*
 * Tests race progress, drift-zone entry, shift timing and player input for tutorial steps. The
 * race conditions read the active race through the racing registry and report success through
 * OnEvent, either at entry or from a subscribed event. The shift condition computes its answer at
 * every ask, while the input condition keeps a flag that its subscriptions update.
 */
#include "game/tutorial/conditions/OnRaceStateCondition.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/gears/GearAndRpmData_SO.h"
#include "game/vehicle/input/InputControls.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::Tutorial {

namespace {

// Null when there is no racing registry, so callers check the result before using it.
const InGameSystem::ActiveRaceVariablesHolder_SO* ActiveRace() {
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    return registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
}

} // namespace

void OnHasNextRaceCondition::TestAtEntry() {
    const auto* race = ActiveRace();
    const auto* category = race != nullptr ? race->SelectedRaceCategoryListHolder() : nullptr;
    if (category != nullptr && category->HasNextRace()) {
        OnEvent();
    }
}

// Covers a race whose objectives were already fulfilled before the step was entered.
void OnRaceWinCondition::TestAtEntry() {
    const auto* race = ActiveRace();
    if (race != nullptr && race->RaceSo() != nullptr && race->RaceSo()->IsAllObjectivesSuccess()) {
        OnEvent();
    }
}

engine::ScopedSubscription OnEnterDriftZoneCondition::Listen() {
    const auto* race = ActiveRace();
    const auto* car = race != nullptr ? race->SelectedCarDatabase() : nullptr;
    // The player's car is fixed when listening starts; the handler compares later events with this
    // one.
    playerCar = engine::WeakRef<engine::Transform>(car != nullptr ? car->RuntimeTransform() : nullptr);
    using Hub = InGameSystem::EventManager;
    using Handler = decltype(Hub::OnDriftZoneEntered)::Handler;
    return Hub::OnDriftZoneEntered.SubscribeScoped(
        Handler::Keyed(this, [this](bool entered, engine::Transform* car, InGameSystem::DriftZone*) {
            // Leaving a zone and other cars' entries are ignored. The null test matters because an
            // empty playerCar would otherwise equal a null car.
            if (entered && car != nullptr && car == playerCar.get()) {
                OnEvent();
            }
        }));
}

void OnDragCurrentShiftInRangeCondition::OnEnableInit(TutorialStepGraph&) {
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    values = registry != nullptr ? registry->PlayerActiveCarKarvoValuesHolder() : nullptr;
}

bool OnDragCurrentShiftInRangeCondition::IsConditionMet() {
    const auto* table = engine::Resources::Load<KARVOTranslator::GearAndRpmData_SO>(gearAndRpmData_SO);
    if (values == nullptr || table == nullptr || values->gear == nullptr || values->rpm == nullptr) {
        return false;
    }
    // A gear without an entry in the table has no shift window, so the condition is unmet in it.
    const auto window = table->gearAndRpmDictionary.find(values->gear->Value);
    if (window == table->gearAndRpmDictionary.end()) {
        return false;
    }
    const float low = window->second.rpmRangePerfect.Lower();
    const float high = window->second.rpmRangePerfect.Upper();
    const float rpm = values->rpm->Value;
    // Accepts just the upper half of the perfect range, with the top excluded: for a range of 6000
    // to 7000 the rpm must be at least 6500 and below 7000.
    return rpm >= (low + high) * 0.5f && rpm < high;
}

void OnInputCondition::OnEnableInit(TutorialStepGraph&) {
    // Cleared first, so input from an earlier entry does not count, even if the action is not
    // found this time.
    performed = false;
    InputControls* controls = InputControls::Instance();
    action = controls != nullptr && controls->playerInputActions
                 ? controls->playerInputActions->FindAction(_inputAction)
                 : nullptr;
    if (action == nullptr) {
        engine::Debug::LogWarning("Tutorial: the input \"" + _inputAction +
                                  "\" is not there; the step waits");
        return;
    }
    // The player's controls are the race's: they are listened to, never switched off from here.
    using Handler = decltype(action->performed)::Handler;
    performedSubscription = action->performed.SubscribeScoped(
        Handler::Keyed(this, [this](const engine::InputAction::CallbackContext&) { performed = true; }));
    // With this option the flag drops again when the action is cancelled; without it, one
    // performed input keeps the flag set until the next entry.
    if (cancelOnCanceledAction) {
        canceledSubscription = action->canceled.SubscribeScoped(
            Handler::Keyed(this, [this](const engine::InputAction::CallbackContext&) { performed = false; }));
    }
}

void OnInputCondition::OnDisableInit() {
    // Both handlers write to this object, so they are detached before the action pointer is
    // dropped; resetting the second is also done when it was never subscribed.
    performedSubscription.Reset();
    canceledSubscription.Reset();
    action = nullptr;
}

} // namespace Zentavo::Tutorial
