/*
 * Merges two load signals, which may come in either order, into one coroutine run. The track and
 * car handlers each set a flag and call OpenWhenReady; the scene-ready handler only records that
 * the announcement was made. The flags outlast a disable, so one gate starts Open at most once.
 */
#include "game/race/RaceStartGate.h"

#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::InGameSystem {

namespace {

using CarEvents = CarSystem::EventManager;
using CommonEvents = Common::EventManager;
using RaceEvents = Events::EventManager;

} // namespace

void RaceStartGate::OnEnable() {
    CommonEvents::OnAdditiveScenesLoaded.Subscribe(this, &RaceStartGate::OnAdditiveScenesLoaded);
    CarEvents::OnAllCarsInRaceAreSpawned.Subscribe(this, &RaceStartGate::OnAllCarsInRaceAreSpawned);
    CommonEvents::OnSceneReadyToPlay.Subscribe(this, &RaceStartGate::OnSceneReadyToPlay);
}

void RaceStartGate::OnDisable() {
    CommonEvents::OnAdditiveScenesLoaded.Unsubscribe(this, &RaceStartGate::OnAdditiveScenesLoaded);
    CarEvents::OnAllCarsInRaceAreSpawned.Unsubscribe(this, &RaceStartGate::OnAllCarsInRaceAreSpawned);
    CommonEvents::OnSceneReadyToPlay.Unsubscribe(this, &RaceStartGate::OnSceneReadyToPlay);
}

void RaceStartGate::OnAdditiveScenesLoaded() {
    tracksIn = true;
    OpenWhenReady();
}

void RaceStartGate::OnAllCarsInRaceAreSpawned() {
    carsIn = true;
    OpenWhenReady();
}

void RaceStartGate::OnSceneReadyToPlay() {
    sceneReady = true;
}

void RaceStartGate::OpenWhenReady() {
    // With tracks in first, carsIn is still false and nothing happens; the later car report
    // passes. The opening flag stops repeated reports from starting a second coroutine.
    if (tracksIn && carsIn && !opening) {
        opening = true;
        StartCoroutine(Open());
    }
}

engine::Routine RaceStartGate::Open() {
    co_await engine::NextFrame{1};
    // Read after the wait, so an announcement made during that frame still prevents a second one.
    if (!sceneReady) {
        CommonEvents::SceneReadyToPlay();
    }
    if (!startRaceWithoutCinematic) {
        co_return;
    }
    co_await engine::NextFrame{1};
    RaceEvents::RaceStarted();
}

} // namespace Zentavo::InGameSystem
