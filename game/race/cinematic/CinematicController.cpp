/*
 * Plays the film before a race and turns its signals into race events. OnEnableInit subscribes,
 * then Init finds the film on the track, binds its signals, plays it and points its cameras at the
 * two cars. From there the film drives the flow: its signals call StartRace, BurnoutBeforeRace,
 * OnPauseCinematic and OnPreRaceCinematicFinished. A skip or the pre-timer steps in from outside,
 * through OnSkipCinematic and OnPreTimerStarted. Flags remember what came first, so a skip that
 * precedes the film or a pre-timer that precedes the pause still takes effect.
 */
#include "game/race/cinematic/CinematicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/cinematic/RaceStartSequence.h"
#include "game/race/cinematic/SkipCinematicMarker.h"
#include "game/race/track/TrackSceneBuilder.h"
#include "game/vehicle/proxy/IKarvoProxy.h"

#include <functional>
#include <map>
#include <string>

namespace Zentavo::InGameSystem {

namespace {

using Events::EventManager;

const ActiveRaceVariablesHolder_SO* Holder() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    return registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
}

void SetTargets(const std::vector<engine::WeakRef<engine::VirtualCamera>>& cameras, engine::Transform* target,
                bool follow) {
    for (const engine::WeakRef<engine::VirtualCamera>& entry : cameras) {
        if (engine::VirtualCamera* camera = entry.get()) {
            if (follow) {
                camera->SetFollow(target);
            } else {
                camera->SetLookAt(target);
            }
        }
    }
}

} // namespace

// A copy keeps its references but starts the film afresh.
CinematicController::CinematicController(const CinematicController& other)
    : engine::MonoBehaviour(other),
      cameraListToAddFollowTargetPlayer(other.cameraListToAddFollowTargetPlayer),
      cameraListToAddLookAtTargetPlayer(other.cameraListToAddLookAtTargetPlayer),
      cameraListToAddFollowTargetOpponent(other.cameraListToAddFollowTargetOpponent),
      cameraListToAddLookAtTargetOpponent(other.cameraListToAddLookAtTargetOpponent),
      raceStartDirector(other.raceStartDirector), removeCinematicFollowCam(other.removeCinematicFollowCam),
      raceStartAudioSource(other.raceStartAudioSource), countdown3DObjects(other.countdown3DObjects),
      cameraRigBrain(other.cameraRigBrain) {}

void CinematicController::OnEnableInit() {
    // Guards the whole set of subscriptions: a second call adds none, and OnDisableInit undoes
    // them just once.
    if (subscribed) {
        return;
    }
    subscribed = true;
    CarSystem::EventManager::OnPlayerCarSpawned.Subscribe(this, &CinematicController::OnPlayerCarSpawned);
    EventManager::OnSkipCinematic.Subscribe(this, &CinematicController::OnSkipCinematic);
    EventManager::OnPreTimerStarted.Subscribe(this, &CinematicController::OnPreTimerStarted);
    // The director may not be known yet; TakeTrackSequence then subscribes when it finds one.
    if (engine::CameraDirector* director = raceStartDirector.get()) {
        director->stopped.Subscribe(this, &CinematicController::OnDirectorStopped);
    }
}

void CinematicController::OnDisableInit() {
    if (!subscribed) {
        return;
    }
    subscribed = false;
    CarSystem::EventManager::OnPlayerCarSpawned.Unsubscribe(this, &CinematicController::OnPlayerCarSpawned);
    EventManager::OnSkipCinematic.Unsubscribe(this, &CinematicController::OnSkipCinematic);
    EventManager::OnPreTimerStarted.Unsubscribe(this, &CinematicController::OnPreTimerStarted);
    if (engine::CameraDirector* director = raceStartDirector.get()) {
        director->stopped.Unsubscribe(this, &CinematicController::OnDirectorStopped);
    }
}

// A spawn with no proxy clears the car, and Init then falls back to the selected car's runtime
// transform.
void CinematicController::OnPlayerCarSpawned(Interface::IKarvoProxy* proxy) {
    playerCar = proxy != nullptr ? proxy->carTransform() : nullptr;
}

void CinematicController::TakeTrackSequence() {
    // A director already set wins: nothing is taken from the track, and sequence is not set here.
    if (raceStartDirector.get() != nullptr) {
        return;
    }
    RaceStartSequence* film = engine::Object::FindObjectOfType<RaceStartSequence>();
    if (film == nullptr) {
        return;
    }
    sequence = film;
    raceStartDirector = film->director;
    cameraListToAddFollowTargetPlayer = film->cameraListToAddFollowTargetPlayer;
    cameraListToAddLookAtTargetPlayer = film->cameraListToAddLookAtTargetPlayer;
    cameraListToAddFollowTargetOpponent = film->cameraListToAddFollowTargetOpponent;
    cameraListToAddLookAtTargetOpponent = film->cameraListToAddLookAtTargetOpponent;
    removeCinematicFollowCam = film->removeCinematicFollowCam;
    // OnEnableInit has already run without a director in this case, so the stopped event is hooked
    // here. If that call is still to come, it hooks the event itself; either way there is one
    // subscription.
    if (subscribed) {
        if (engine::CameraDirector* director = raceStartDirector.get()) {
            director->stopped.Subscribe(this, &CinematicController::OnDirectorStopped);
        }
    }
}

void CinematicController::BindSignals() {
    engine::CameraDirector* director = raceStartDirector.get();
    if (director == nullptr) {
        return;
    }
    const RaceStartSequence* film = sequence.get();
    // Receivers are stored in the director and may outlast this controller, so they hold a weak
    // reference and do nothing once the controller is gone.
    const engine::WeakRef<CinematicController> self(this);
    auto call = [self](void (CinematicController::*handler)()) {
        return [self, handler] {
            if (CinematicController* controller = self.get()) {
                (controller->*handler)();
            }
        };
    };
    for (std::size_t i = 0; i < director->signals.size(); ++i) {
        engine::DirectorSignal& signal = director->signals[i];
        // Signals and arguments are paired by index: signal 2 takes signalArguments[2]. Without a
        // film, or past the end of a shorter list, the argument is false, so with three signals
        // and one argument, signals 1 and 2 get false.
        const bool argument = film != nullptr && i < film->signalArguments.size() && film->signalArguments[i];
        // A signal matching none of the four names keeps the receiver it had.
        if (signal.name == "StartRace") {
            signal.receiver = call(&CinematicController::StartRace);
        } else if (signal.name == "OnPauseCinematic") {
            signal.receiver = call(&CinematicController::OnPauseCinematic);
        } else if (signal.name == "OnPreRaceCinematicFinished") {
            signal.receiver = call(&CinematicController::OnPreRaceCinematicFinished);
        } else if (signal.name == "BurnoutBeforeRace") {
            signal.receiver = [self, argument] {
                if (CinematicController* controller = self.get()) {
                    controller->BurnoutBeforeRace(argument);
                }
            };
        }
    }
}

// The order matters: the film is looked up before its signals are bound, and they are bound before
// Play, so an early signal finds its receiver. The cars are resolved before the cameras get their
// targets.
void CinematicController::Init(Common::RaceType raceType, int opponentCarIndex,
                               engine::Transform* mainCamera) {
    _raceType = raceType;
    TakeTrackSequence();
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    if (holder != nullptr && holder->RaceSo() != nullptr) {
        const auto& opponents = holder->RaceSo()->AICarHolderList();
        // The sign is checked before the cast, since -1 cast to std::size_t would be a huge
        // number. An index outside the list, say 3 with three opponents, leaves opponentCar as it
        // was.
        if (opponentCarIndex >= 0 && static_cast<std::size_t>(opponentCarIndex) < opponents.size()) {
            const CarSystem::CarDatabase_SO* car =
                opponents[static_cast<std::size_t>(opponentCarIndex)].CarDatabase();
            opponentCar = car != nullptr ? car->RuntimeTransform() : nullptr;
        }
    }
    // The spawn event's car takes precedence; this covers a spawn that was missed or gave no car.
    if (playerCar.get() == nullptr && holder != nullptr && holder->SelectedCarDatabase() != nullptr) {
        playerCar = holder->SelectedCarDatabase()->RuntimeTransform();
    }
    if (mainCamera != nullptr) {
        mainCamera->SetParent(nullptr, true);
        cameraRigBrain = mainCamera->gameObject()->GetComponent<engine::CameraBrain>();
    }
    BindSignals();
    // Set even when there is no film, so a skip after this point is no longer stored for later.
    _filmStarted = true;
    engine::CameraDirector* director = raceStartDirector.get();
    if (director == nullptr) {
        // Without a film the race would wait for a start signal that never comes; the film counts as
        // finished first, so what waits for its end (the skip button, the drag dial) is not left
        // waiting for ever.
        OnPreRaceCinematicFinished();
        StartRace();
        return;
    }
    director->Play();
    // A skip that came before the film started (while the race scene was still coming up) takes
    // effect now: the film goes on from its skip point.
    if (_skipBeforeFilm) {
        _skipBeforeFilm = false;
        JumpToSkipMarker();
    }
    // A skip before the film started has silenced its sound already.
    if (engine::AudioSource* sound = raceStartAudioSource.get(); sound != nullptr && sound->enabled()) {
        sound->Play();
    }
    director->BindCameraTracks(TrackSceneBuilder::CinematicCameraTrackName, cameraRigBrain.get());
    // A missing car leaves its cameras' targets untouched rather than clearing them.
    if (engine::Transform* player = playerCar.get()) {
        SetTargets(cameraListToAddFollowTargetPlayer, player, true);
        SetTargets(cameraListToAddLookAtTargetPlayer, player, false);
    }
    if (engine::Transform* opponent = opponentCar.get()) {
        SetTargets(cameraListToAddFollowTargetOpponent, opponent, true);
        SetTargets(cameraListToAddLookAtTargetOpponent, opponent, false);
    }
}

void CinematicController::StartRace() {
    EventManager::RaceStarted();
    if (engine::VirtualCamera* camera = removeCinematicFollowCam.get()) {
        camera->SetFollow(nullptr);
    }
}

// Outside drag races a wheel spin starts first. Full throttle also raises PreRaceCinematicFinished
// directly, past the once-only flag in OnPreRaceCinematicFinished, so listeners can hear that
// event more than once.
void CinematicController::BurnoutBeforeRace(bool fullThrottle) {
    if (_raceType != Common::RaceType::DRAG) {
        EventManager::StartWheelSpin();
    }
    EventManager::BurnoutBeforeRace(_raceType, fullThrottle);
    if (fullThrottle) {
        EventManager::PreRaceCinematicFinished();
    }
}

void CinematicController::OnPauseCinematic() {
    // Set before the event goes out: if a listener starts the pre-timer from within it,
    // OnPreTimerStarted sees the pause and resumes the film.
    _isCinematicPaused = true;
    engine::CameraDirector* director = raceStartDirector.get();
    if (director != nullptr) {
        director->Pause();
    }
    EventManager::PreRaceCinematicFinished();
    // Covers a pre-timer that started before the pause: its OnPreTimerStarted found nothing to
    // resume, and later calls return early.
    if (_dragPreTimerStarted) {
        _isCinematicPaused = false;
        if (director != nullptr) {
            director->Resume();
        }
    }
}

void CinematicController::OnPreRaceCinematicFinished() {
    if (_isPreRaceCinematicFinishedEventInvoked) {
        return;
    }
    // The flag goes up before the event, so a listener that leads back here does not raise it
    // again.
    _isPreRaceCinematicFinishedEventInvoked = true;
    EventManager::PreRaceCinematicFinished();
}

void CinematicController::OnPreTimerStarted() {
    // Just the first pre-timer counts. If the film is not paused yet, the flag stays for
    // OnPauseCinematic to act on.
    if (_dragPreTimerStarted) {
        return;
    }
    _dragPreTimerStarted = true;
    if (_isCinematicPaused) {
        _isCinematicPaused = false;
        if (engine::CameraDirector* director = raceStartDirector.get()) {
            director->Resume();
        }
    }
}

// Without a director or a marker the film keeps its current time.
void CinematicController::JumpToSkipMarker() {
    if (engine::CameraDirector* director = raceStartDirector.get()) {
        if (const engine::DirectorMarker* marker = director->FirstMarker(SkipCinematicMarker::Type)) {
            director->SetTime(marker->time);
        }
    }
}

void CinematicController::OnSkipCinematic() {
    engine::CameraDirector* director = raceStartDirector.get();
    // A paused film is not stopped, so it jumps too. One that has stopped after playing is neither
    // moved nor remembered, as _filmStarted is set by then.
    if (director != nullptr && director->state() != engine::CameraDirector::PlayState::Stopped) {
        JumpToSkipMarker();
    } else if (!_filmStarted) {
        _skipBeforeFilm = true;
    }
    // Drag races keep their countdown and start sound through a skip.
    if (_raceType != Common::RaceType::DRAG) {
        if (engine::GameObject* countdown = countdown3DObjects.get()) {
            countdown->SetActive(false);
        }
    }
    EventManager::PreRaceCinematicFinished();
    if (_raceType != Common::RaceType::DRAG) {
        if (engine::AudioSource* sound = raceStartAudioSource.get()) {
            sound->SetEnabled(false);
        }
    }
}

void CinematicController::OnDirectorStopped(engine::CameraDirector* director) {
    if (director != nullptr) {
        director->gameObject()->SetActive(false);
    }
}

// playerCar, opponentCar and sequence are left out, as the copy constructor does not carry them
// over.
void CinematicController::RemapReferences(const engine::CloneMap& map) {
    for (auto* list : {&cameraListToAddFollowTargetPlayer, &cameraListToAddLookAtTargetPlayer,
                       &cameraListToAddFollowTargetOpponent, &cameraListToAddLookAtTargetOpponent}) {
        for (engine::WeakRef<engine::VirtualCamera>& camera : *list) {
            map.Remap(camera);
        }
    }
    map.Remap(raceStartDirector);
    map.Remap(removeCinematicFollowCam);
    map.Remap(raceStartAudioSource);
    map.Remap(countdown3DObjects);
    map.Remap(cameraRigBrain);
}

} // namespace Zentavo::InGameSystem
