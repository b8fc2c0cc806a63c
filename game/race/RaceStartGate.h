#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"

namespace Zentavo::InGameSystem {

// Opens the race once the race scene is ready: one frame after the track scenes and the whole
// field are in it tells the game the scene is ready to play (unless the loading screen already
// did), and, while the race starts without a pre-race cinematic, starts the race a frame later.
// A race whose field or track failed to load never opens.
class RaceStartGate : public engine::MonoBehaviour {
public:
    RaceStartGate() = default;
    RaceStartGate(const RaceStartGate& other) = default;

    // Off once a cinematic starts the race with its own signal.
    bool startRaceWithoutCinematic = true;

    void OnEnable() override;
    void OnDisable() override;

    void OnAdditiveScenesLoaded();
    void OnAllCarsInRaceAreSpawned();
    void OnSceneReadyToPlay();

    bool SceneReady() const { return sceneReady; }

private:
    void OpenWhenReady();
    engine::Routine Open();

    bool tracksIn = false;
    bool carsIn = false;
    bool sceneReady = false;
    bool opening = false;
};

} // namespace Zentavo::InGameSystem
