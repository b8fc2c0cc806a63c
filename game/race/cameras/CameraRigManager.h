#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/lifecycle/MonoInit_Base.h"
#include "game/race/RaceSceneInterfaces.h"

#include <string>

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {

class CameraRigRaceCamera_Base;
class CameraRigGameOverFinishLine;
class CinematicController;

// The race scene's cameras: the in-race rig and the opening film for the race type, started once
// the scene is ready and the field is on the track (whichever comes last: a scene-ready that comes
// before the track and its cars are in would find no film to play), and the hand-over to the
// track's finish-line camera when the race ends.
class CameraRigManager : public Common::MonoInit_Base, public IRaceCameraRigManager {
public:
    CameraRigManager() = default;
    CameraRigManager(const CameraRigManager& other);

    engine::WeakRef<CameraRigRaceCamera_Base> _cameraRigRaceCameraStreet;
    engine::WeakRef<CinematicController> streetRaceTrackCinematicController;
    engine::WeakRef<CameraRigRaceCamera_Base> _cameraRigRaceCameraDrag;
    engine::WeakRef<CinematicController> dragRaceTrackCinematicController;
    engine::WeakRef<CameraRigRaceCamera_Base> _cameraRigRaceCameraDrift;
    engine::WeakRef<CinematicController> driftRaceTrackCinematicController;
    engine::WeakRef<CameraRigGameOverFinishLine> gameOverFinishLineStateDrivenCamera;
    engine::WeakRef<CameraRigRaceCamera_Base> selectedInRaceCameraRig;
    engine::WeakRef<CinematicController> selectedRaceStartCinematicController;

    Common::RaceType RaceType() const;
    std::string RaceCategory() const;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetPlayerCarTransform(engine::Transform* playerCar) override;
    void InitUpdate() override;
    void DisableActiveRacingCameraRig();

    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void DisableAllInRaceCameras();
    void SetSelectedCameraRig();
    void OnSceneReadyToPlay();
    void OnAllCarsInRaceAreSpawned();
    void StartWhenReady();
    void OnRaceEnd();

    bool sceneReady = false;
    bool fieldSpawned = false;
    bool filmStarted = false;
};

} // namespace Zentavo::InGameSystem
