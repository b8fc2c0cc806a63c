/*
 * Adds a needle and a gear label to the speed display it extends. The needle is turned on each
 * tick from the fakeRPM variable, while the gear label changes on events: car spawned, race
 * started and gear changed. The spawn event also supplies the car that later gear events are
 * matched against.
 */
#include "game/ui/race/hud/RpmUI.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/FloatVariable.h"

namespace Zentavo::UI {

namespace {
using RaceEvents = InGameSystem::Events::EventManager;
}

std::string RpmUI::GearText(int gear) {
    // Gears count from zero, with -1 for neutral: 0 shows "1" and 3 shows "4".
    return gear == -1 ? "N" : std::to_string(gear + 1);
}

void RpmUI::OnEnableInit() {
    KMHAndMPHUI::OnEnableInit();
    CarSystem::EventManager::OnPlayerCarSpawned.Subscribe(this, &RpmUI::EventManager_OnPlayerCarSpawned);
    RaceEvents::OnGearChangedTo.Subscribe(this, &RpmUI::EventManager_OnGearChangedTo);
    RaceEvents::OnRaceStarted.Subscribe(this, &RpmUI::EventManager_OnRaceStarted);
}

void RpmUI::OnDisableInit() {
    KMHAndMPHUI::OnDisableInit();
    CarSystem::EventManager::OnPlayerCarSpawned.Unsubscribe(this, &RpmUI::EventManager_OnPlayerCarSpawned);
    RaceEvents::OnGearChangedTo.Unsubscribe(this, &RpmUI::EventManager_OnGearChangedTo);
    RaceEvents::OnRaceStarted.Unsubscribe(this, &RpmUI::EventManager_OnRaceStarted);
}

void RpmUI::UpdateInit(float deltaTime) {
    KMHAndMPHUI::UpdateInit(deltaTime);
    // A missing variable counts as 0 rpm, which puts the needle at NeedleAtRest.
    RPMNeedleRotation = (fakeRPM != nullptr ? fakeRPM->Value : 0.0f) * DegreesPerRpm;
    if (engine::Transform* needle = RPMNeedle.get()) {
        // The current angles are read first so that x and y are kept and just z changes.
        engine::Vector3 euler = needle->localEulerAngles();
        euler.z = NeedleAtRest - RPMNeedleRotation;
        needle->SetLocalEulerAngles(euler);
    }
}

void RpmUI::EventManager_OnPlayerCarSpawned(Interface::IKarvoProxy* proxy) {
    // Kept to tell the player's car from others in gear events. After the unsubscribe below, a
    // later spawn is ignored until the next enable.
    playerCarObj = proxy;
    SetGearText("N");
    CarSystem::EventManager::OnPlayerCarSpawned.Unsubscribe(this, &RpmUI::EventManager_OnPlayerCarSpawned);
}

void RpmUI::EventManager_OnRaceStarted() {
    // Shows first gear at the start without waiting for a gear event.
    SetGearText("1");
    RaceEvents::OnRaceStarted.Unsubscribe(this, &RpmUI::EventManager_OnRaceStarted);
}

void RpmUI::EventManager_OnGearChangedTo(Interface::IKarvoProxy* proxy, int gear) {
    // The null test is needed on its own, as a null proxy would otherwise match a playerCarObj
    // that is null.
    if (proxy == nullptr || proxy != playerCarObj) {
        return;
    }
    SetGearText(GearText(gear));
}

void RpmUI::SetGearText(const std::string& text) {
    if (engine::Text* label = gearLabel.get()) {
        label->SetText(text);
    }
}

} // namespace Zentavo::UI
