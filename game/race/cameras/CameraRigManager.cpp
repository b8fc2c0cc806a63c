/*
 * Picks the camera rig and the start cinematic that fit the race's type, then passes lifecycle
 * calls, updates and race events on to that pair. FirstInit has to run before OnEnableInit and
 * SetPlayerCarTransform, because these act on the chosen pair and do nothing without one. Filming
 * starts once, after both the scene and the cars are reported ready, in whichever order that
 * happens. Objects are fetched through their references at each use, so a missing one drops its
 * own step and the rest goes on.
 */
#include "game/race/cameras/CameraRigManager.h"

#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/cameras/CameraRigRaceCamera_Base.h"
#include "game/race/cinematic/CameraRigGameOverFinishLine.h"
#include "game/race/cinematic/CinematicController.h"

#include <algorithm>

namespace Zentavo::InGameSystem {

namespace {

// Gives nullptr both without a registry and without a holder, so callers need a single test before
// they fall back to a default.
const ActiveRaceVariablesHolder_SO* Holder() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    return registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
}

// The rig's views that have no target of their own take the player's car.
void AimRigAt(CameraRigRaceCamera_Base& rig, engine::Transform* car) {
    for (engine::VirtualCamera* camera :
         rig.gameObject()->GetComponentsInChildren<engine::VirtualCamera>(true)) {
        if (camera->IsRig()) {
            continue;
        }
        // The two targets are filled separately: a view that follows something of its own but
        // looks at nothing keeps the first and takes the car for the second. Views aimed by an
        // earlier call are not turned to a new car here.
        if (camera->Follow() == nullptr) {
            camera->SetFollow(car);
        }
        if (camera->LookAt() == nullptr) {
            camera->SetLookAt(car);
        }
    }
}

} // namespace

// A copy keeps the scene references but has chosen nothing yet.
CameraRigManager::CameraRigManager(const CameraRigManager& other)
    : Common::MonoInit_Base(other), IRaceCameraRigManager(other),
      _cameraRigRaceCameraStreet(other._cameraRigRaceCameraStreet),
      streetRaceTrackCinematicController(other.streetRaceTrackCinematicController),
      _cameraRigRaceCameraDrag(other._cameraRigRaceCameraDrag),
      dragRaceTrackCinematicController(other.dragRaceTrackCinematicController),
      _cameraRigRaceCameraDrift(other._cameraRigRaceCameraDrift),
      driftRaceTrackCinematicController(other.driftRaceTrackCinematicController) {}

// Without a registry, a holder or a race this answers STREET, so the street rig is chosen and the
// error branch of SetSelectedCameraRig is not reached.
Common::RaceType CameraRigManager::RaceType() const {
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    return holder != nullptr && holder->RaceSo() != nullptr ? holder->RaceSo()->RaceType()
                                                            : Common::RaceType::STREET;
}

std::string CameraRigManager::RaceCategory() const {
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    const CarSystem::RaceCategoryListHolder_SO* category =
        holder != nullptr ? holder->SelectedRaceCategoryListHolder() : nullptr;
    return category != nullptr ? category->name : std::string();
}

// Switches all three rigs off before choosing. The choice itself only records the pair and does
// not activate the rig's object.
void CameraRigManager::FirstInit() {
    DisableAllInRaceCameras();
    SetSelectedCameraRig();
}

void CameraRigManager::DisableAllInRaceCameras() {
    for (const auto* rig :
         {&_cameraRigRaceCameraStreet, &_cameraRigRaceCameraDrag, &_cameraRigRaceCameraDrift}) {
        if (CameraRigRaceCamera_Base* camera = rig->get()) {
            camera->gameObject()->SetActive(false);
        }
    }
}

void CameraRigManager::SetSelectedCameraRig() {
    switch (RaceType()) {
    case Common::RaceType::STREET:
        selectedInRaceCameraRig = _cameraRigRaceCameraStreet;
        selectedRaceStartCinematicController = streetRaceTrackCinematicController;
        break;
    case Common::RaceType::DRAG:
        selectedInRaceCameraRig = _cameraRigRaceCameraDrag;
        selectedRaceStartCinematicController = dragRaceTrackCinematicController;
        break;
    case Common::RaceType::DRIFT:
        selectedInRaceCameraRig = _cameraRigRaceCameraDrift;
        selectedRaceStartCinematicController = driftRaceTrackCinematicController;
        break;
    // Returns with both selections unchanged. On a first call they are still empty, so the later
    // calls find no rig and no cinematic to act on.
    default:
        // Nothing films a race of another type; the race goes on without cameras.
        engine::Debug::LogError(
            "Specified argument was out of the range of valid values. (Parameter 'raceType')");
        return;
    }
}

void CameraRigManager::OnEnableInit() {
    MonoInit_Base::OnEnableInit();
    Common::EventManager::OnSceneReadyToPlay.Subscribe(this, &CameraRigManager::OnSceneReadyToPlay);
    CarSystem::EventManager::OnAllCarsInRaceAreSpawned.Subscribe(
        this, &CameraRigManager::OnAllCarsInRaceAreSpawned);
    Events::EventManager::OnRaceEnd.Subscribe(this, &CameraRigManager::OnRaceEnd);
    // Only the chosen pair is enabled; the rigs and cinematics of the other race types get no
    // call.
    if (CinematicController* cinematic = selectedRaceStartCinematicController.get()) {
        cinematic->OnEnableInit();
    }
    if (CameraRigRaceCamera_Base* rig = selectedInRaceCameraRig.get()) {
        rig->OnEnableInit();
    }
}

// Undoes OnEnableInit for the pair selected now, so the selection must not change between the two
// calls, or the pair that was enabled would stay enabled.
void CameraRigManager::OnDisableInit() {
    Common::EventManager::OnSceneReadyToPlay.Unsubscribe(this, &CameraRigManager::OnSceneReadyToPlay);
    CarSystem::EventManager::OnAllCarsInRaceAreSpawned.Unsubscribe(
        this, &CameraRigManager::OnAllCarsInRaceAreSpawned);
    Events::EventManager::OnRaceEnd.Unsubscribe(this, &CameraRigManager::OnRaceEnd);
    if (CinematicController* cinematic = selectedRaceStartCinematicController.get()) {
        cinematic->OnDisableInit();
    }
    if (CameraRigRaceCamera_Base* rig = selectedInRaceCameraRig.get()) {
        rig->OnDisableInit();
    }
}

// The car is not remembered without a selected rig, so this has to come after FirstInit. The rig's
// playerCar is set before AssignPlayerTransformToVirtualCameras, which is passed no car.
void CameraRigManager::SetPlayerCarTransform(engine::Transform* playerCar) {
    if (CameraRigRaceCamera_Base* rig = selectedInRaceCameraRig.get()) {
        rig->playerCar = playerCar;
        AimRigAt(*rig, playerCar);
        rig->AssignPlayerTransformToVirtualCameras();
    }
}

void CameraRigManager::InitUpdate() {
    if (CameraRigRaceCamera_Base* rig = selectedInRaceCameraRig.get()) {
        rig->OnUpdateInit();
    }
}

// Skips a rig whose object is switched off, whereas InitUpdate above runs the selected rig whether
// it is active or not.
void CameraRigManager::LateUpdate() {
    if (CameraRigRaceCamera_Base* rig = selectedInRaceCameraRig.get();
        rig != nullptr && rig->gameObject()->activeSelf()) {
        rig->OnLateUpdateInit();
    }
}

// The rig is told to shut down while its object is still active, and only then switched off. The
// activeSelf test makes a second call do nothing.
void CameraRigManager::DisableActiveRacingCameraRig() {
    if (CameraRigRaceCamera_Base* rig = selectedInRaceCameraRig.get();
        rig != nullptr && rig->gameObject()->activeSelf()) {
        rig->OnDisableInit();
        rig->gameObject()->SetActive(false);
    }
}

void CameraRigManager::OnSceneReadyToPlay() {
    sceneReady = true;
    StartWhenReady();
}

void CameraRigManager::OnAllCarsInRaceAreSpawned() {
    fieldSpawned = true;
    StartWhenReady();
}

// Both events end up here and the later one gets through. If the scene is ready first,
// fieldSpawned is still false and the call returns; the spawn event then passes the test.
// filmStarted stops repeated events from starting the film again.
void CameraRigManager::StartWhenReady() {
    if (!sceneReady || !fieldSpawned || filmStarted) {
        return;
    }
    filmStarted = true;
    if (const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance()) {
        // The finish-line camera belongs to the track and reaches the registry only when the
        // track's additive object wakes, so it is looked up now and not in FirstInit.
        if (engine::GameObject* finishLine = registry->gameOverFinishLineStateDrivenCamera.get()) {
            gameOverFinishLineStateDrivenCamera = finishLine->GetComponent<CameraRigGameOverFinishLine>();
        }
    }
    if (CameraRigGameOverFinishLine* finishLine = gameOverFinishLineStateDrivenCamera.get()) {
        finishLine->FirstInit();
    }
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    // A negative index is raised to 0, so -1 becomes 0 while 2 stays 2; without a holder the
    // cinematic also gets 0.
    const int opponentIndex = holder != nullptr ? std::max(holder->GetAIOpponentIndex(), 0) : 0;
    engine::Camera* main = engine::Camera::main();
    if (CinematicController* cinematic = selectedRaceStartCinematicController.get()) {
        cinematic->Init(RaceType(), opponentIndex, main != nullptr ? main->transform() : nullptr);
    }
    if (CameraRigRaceCamera_Base* rig = selectedInRaceCameraRig.get()) {
        rig->Init();
        // The countdown objects hang on the selected rig and are shown after its Init; without a
        // rig none are shown from here.
        if (engine::GameObject* countdown = rig->countdown3DObjects.get()) {
            countdown->SetActive(true);
        }
    }
}

void CameraRigManager::OnRaceEnd() {
    if (CinematicController* cinematic = selectedRaceStartCinematicController.get()) {
        cinematic->gameObject()->SetActive(false);
    }
    // The reference is filled in StartWhenReady, so a race that ends before filming has started
    // gets no finish-line sequence from here.
    if (CameraRigGameOverFinishLine* finishLine = gameOverFinishLineStateDrivenCamera.get()) {
        finishLine->OnRaceEnd();
    }
}

// Points the six scene references of a cloned manager at the clone's own objects. The selected
// pair is left out because a copy starts without one, so remapping has to come before the copy's
// FirstInit, which chooses from these six.
void CameraRigManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_cameraRigRaceCameraStreet);
    map.Remap(streetRaceTrackCinematicController);
    map.Remap(_cameraRigRaceCameraDrag);
    map.Remap(dragRaceTrackCinematicController);
    map.Remap(_cameraRigRaceCameraDrift);
    map.Remap(driftRaceTrackCinematicController);
}

} // namespace Zentavo::InGameSystem
