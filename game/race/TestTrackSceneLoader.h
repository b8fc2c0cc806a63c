#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Vehicle {
class TestTrack;
}

namespace Zentavo::InGameSystem {

// The race scene's track loader while the race tracks are test grounds: set-up builds the test
// track described in content/tracks/<trackName>.json into the race scene, gives the scene registry
// its track constants (the player's car on the first spawn point, the opponents on the ones after
// it, the AI route) and announces the track scenes loaded one frame later, as a loader of track
// scenes does. A track that fails to load is logged and announced all the same, so the race goes
// on without it.
class TestTrackSceneLoader : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr const char* DefaultTrackName = "TestTrack";

    TestTrackSceneLoader();
    TestTrackSceneLoader(const TestTrackSceneLoader& other);
    ~TestTrackSceneLoader() override;

    std::string trackName = DefaultTrackName;

    void InitAwake() override;
    void OnEnableInit() override {}
    void OnDisableInit() override {}

    const Vehicle::TestTrack* Track() const { return track.get(); }

private:
    void BuildTrack();
    engine::Routine AnnounceLoaded();

    std::unique_ptr<Vehicle::TestTrack> track;
};

} // namespace Zentavo::InGameSystem
