#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"

#include <vector>

namespace engine {
class AudioSource;
class CameraBrain;
class CameraDirector;
class GameObject;
class Transform;
class VirtualCamera;
} // namespace engine

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::InGameSystem {

class RaceStartSequence;

// Plays the opening film of a race type: the track's start sequence, with its cameras aimed at
// the player's car and the opponent, its signals starting the burnout, the drag pre-timer pause and
// the race itself, and a skip that jumps to the sequence's skip marker. The film's start sound
// plays as the film starts; a skip silences it except in a drag race, whose countdown it carries.
// A skip that comes before the film has started is kept and jumps the film as it starts. The race
// starts only through the StartRace signal, or straight away (the film counted as finished) when
// the track has no film.
class CinematicController : public engine::MonoBehaviour {
public:
    CinematicController() = default;
    CinematicController(const CinematicController& other);

    std::vector<engine::WeakRef<engine::VirtualCamera>> cameraListToAddFollowTargetPlayer;
    std::vector<engine::WeakRef<engine::VirtualCamera>> cameraListToAddLookAtTargetPlayer;
    std::vector<engine::WeakRef<engine::VirtualCamera>> cameraListToAddFollowTargetOpponent;
    std::vector<engine::WeakRef<engine::VirtualCamera>> cameraListToAddLookAtTargetOpponent;
    engine::WeakRef<engine::CameraDirector> raceStartDirector;
    engine::WeakRef<engine::VirtualCamera> removeCinematicFollowCam;
    engine::WeakRef<engine::AudioSource> raceStartAudioSource;
    engine::WeakRef<engine::GameObject> countdown3DObjects;
    engine::WeakRef<engine::CameraBrain> cameraRigBrain;
    engine::WeakRef<engine::Transform> playerCar;
    engine::WeakRef<engine::Transform> opponentCar;

    void OnEnableInit();
    void OnDisableInit();
    void Init(Common::RaceType raceType, int opponentCarIndex, engine::Transform* mainCamera);

    // Signal handlers of the sequence.
    void StartRace();
    void BurnoutBeforeRace(bool fullThrottle);
    void OnPauseCinematic();
    void OnPreRaceCinematicFinished();

    bool IsCinematicPaused() const { return _isCinematicPaused; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnPlayerCarSpawned(Interface::IKarvoProxy* proxy);
    void OnSkipCinematic();
    void OnPreTimerStarted();
    void OnDirectorStopped(engine::CameraDirector* director);
    void JumpToSkipMarker();
    // Takes the film the loaded track carries, unless one was given.
    void TakeTrackSequence();
    void BindSignals();

    Common::RaceType _raceType = Common::RaceType::STREET;
    bool _isCinematicPaused = false;
    bool _dragPreTimerStarted = false;
    bool _isPreRaceCinematicFinishedEventInvoked = false;
    bool _filmStarted = false;
    bool _skipBeforeFilm = false;
    bool subscribed = false;
    engine::WeakRef<RaceStartSequence> sequence;
};

} // namespace Zentavo::InGameSystem
