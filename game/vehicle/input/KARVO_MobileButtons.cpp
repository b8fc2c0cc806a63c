/*
 * Switches four groups of touch control objects on and off in answer to events that OnEnable
 * subscribes to and OnDisable drops. A spawned player car or a changed controller leads to
 * EnableButtons, which picks the group from raceType. The handlers for race type, car spawn and
 * race start unsubscribe themselves once they have run, so until the next OnEnable only a
 * controller change is answered repeatedly.
 */
#include "game/vehicle/input/KARVO_MobileButtons.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_SceneManager.h"

#include <stdexcept>
#include <string>

namespace {

using Events = Zentavo::InGameSystem::Events::EventManager;
using Zentavo::Common::RaceType;

[[noreturn]] void UnknownRaceType(RaceType type) {
    // The number is put in the message because a value outside the enum has no name to print.
    throw std::out_of_range("raceType: " + std::to_string(static_cast<int>(type)));
}

} // namespace

void KARVO_MobileButtons::OnEnable() {
    KARVO_SceneManager::OnControllerChanged.Subscribe(this, &KARVO_MobileButtons::CheckController);
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Subscribe(this, &KARVO_MobileButtons::OnKARVOPlayerSpawned);
    Events::OnSetRaceType.Subscribe(this, &KARVO_MobileButtons::OnSetRaceType);
    Events::OnRaceStarted.Subscribe(this, &KARVO_MobileButtons::OnRaceStarted);
}

void KARVO_MobileButtons::OnDisable() {
    KARVO_SceneManager::OnControllerChanged.Unsubscribe(this, &KARVO_MobileButtons::CheckController);
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(this, &KARVO_MobileButtons::OnKARVOPlayerSpawned);
    Events::OnSetRaceType.Unsubscribe(this, &KARVO_MobileButtons::OnSetRaceType);
    Events::OnRaceStarted.Unsubscribe(this, &KARVO_MobileButtons::OnRaceStarted);
}

void KARVO_MobileButtons::OnSetRaceType(RaceType type) {
    raceType = type;
    isRaceTypeSet = true;
    Events::OnSetRaceType.Unsubscribe(this, &KARVO_MobileButtons::OnSetRaceType);
    // The car may have come first and shown the default race type's group.
    if (enableButtonsInEditor) {
        EnableButtons(true);
    }
}

void KARVO_MobileButtons::OnKARVOPlayerSpawned(KARVO_CarControllerV3* controller) {
    (void)controller;
    enableButtonsInEditor = true;
    EnableButtons(true);
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(this, &KARVO_MobileButtons::OnKARVOPlayerSpawned);
}

void KARVO_MobileButtons::CheckController() {
    enableButtonsInEditor = true;
    EnableButtons(true);
}

void KARVO_MobileButtons::EnableButtons(bool show) {
    // A missing race type is logged but does not end the call: raceType still holds its default,
    // DRIFT, and that group is shown until OnSetRaceType calls again.
    if (!isRaceTypeSet) {
        engine::Debug::LogError("Race Type is not set!!! This can be because of the script run order");
    }
    if (!show) {
        return;
    }
    // All groups go off before one goes on, so a second call with another race type cannot leave
    // two groups visible.
    Show(StreetRaceElements, false);
    Show(DriftRaceElements, false);
    Show(DragRaceElements, false);
    Show(DragRaceElementsAfterRaceStart, false);
    switch (raceType) {
    case RaceType::DRIFT:
        Show(DriftRaceElements, true);
        break;
    case RaceType::DRAG:
        Show(DragRaceElements, true);
        break;
    case RaceType::STREET:
        Show(StreetRaceElements, true);
        break;
    default:
        UnknownRaceType(raceType);
    }
}

void KARVO_MobileButtons::OnRaceStarted() {
    isRaceStarted = true;
    Events::OnRaceStarted.Unsubscribe(this, &KARVO_MobileButtons::OnRaceStarted);
    switch (raceType) {
    case RaceType::DRAG:
        Show(DragRaceElements, false);
        Show(DragRaceElementsAfterRaceStart, true);
        break;
    // Drift and street races keep the same group before and after the start.
    case RaceType::DRIFT:
    case RaceType::STREET:
        break;
    default:
        UnknownRaceType(raceType);
    }
}

void KARVO_MobileButtons::Show(const std::vector<engine::WeakRef<engine::GameObject>>& group, bool show) {
    for (const auto& element : group) {
        // The references are weak, so an element that has been destroyed is skipped.
        if (engine::GameObject* object = element.get()) {
            object->SetActive(show);
        }
    }
}

void KARVO_MobileButtons::RemapReferences(const engine::CloneMap& map) {
    // A copied component starts with the source's references; a new group must be added to this
    // list, or the clone would switch the source's objects.
    for (auto* group :
         {&StreetRaceElements, &DriftRaceElements, &DragRaceElements, &DragRaceElementsAfterRaceStart}) {
        for (auto& element : *group) {
            map.Remap(element);
        }
    }
}
