/*
 * Runs the finish-line camera and the slow motion that goes with it. FirstInit must come first: it
 * aims the camera at the player's car, hides it and subscribes to the photo-finish event.
 * OnPhotoFinishAreaEnter may then show the camera early and slow time down, while OnRaceEnd shows
 * it in any case and picks what happens next. isPhotoFinishActive links the two, telling OnRaceEnd
 * that a shot is already playing. The clip's StopSlowMotion event restores time and reports to the
 * game-over sequence once that tween completes.
 */
#include "game/race/cinematic/CameraRigGameOverFinishLine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimeScaleController.h"
#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/cameras/CameraRigManager.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::InGameSystem {

namespace {

// Null when any link from the registry to the car's runtime transform is missing; callers pass
// that null on as the camera target.
engine::Transform* PlayerCar() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const ActiveRaceVariablesHolder_SO* holder =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    const CarSystem::CarDatabase_SO* car = holder != nullptr ? holder->SelectedCarDatabase() : nullptr;
    return car != nullptr ? car->RuntimeTransform() : nullptr;
}

bool IsDriftRace() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const ActiveRaceVariablesHolder_SO* holder =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    return holder != nullptr && holder->RaceSo() != nullptr &&
           holder->RaceSo()->RaceType() == Common::RaceType::DRIFT;
}

} // namespace

// A copy starts without a running slow motion or a subscription.
CameraRigGameOverFinishLine::CameraRigGameOverFinishLine(const CameraRigGameOverFinishLine& other)
    : engine::MonoBehaviour(other), animator(other.animator), clipAnimator(other.clipAnimator),
      speedAndTimeScaleCurve(other.speedAndTimeScaleCurve),
      cameraRigStateDrivenCamera(other.cameraRigStateDrivenCamera),
      slowMotionFinishDuration(other.slowMotionFinishDuration),
      slowMotionStartEase(other.slowMotionStartEase), slowMotionFinishEase(other.slowMotionFinishEase),
      slowMotionStartDuration(other.slowMotionStartDuration) {}

void CameraRigGameOverFinishLine::FirstInit() {
    engine::StateDrivenCamera* stateCamera = cameraRigStateDrivenCamera.get();
    // An animator assigned beforehand is kept.
    if (stateCamera != nullptr && animator.get() == nullptr) {
        animator = stateCamera->Animator();
    }
    if (engine::Animator* clips = clipAnimator.get()) {
        // The binding holds a weak reference, so an event fired after this rig is gone does
        // nothing.
        clips->BindEvent(StopSlowMotionEvent, [self = engine::WeakRef<CameraRigGameOverFinishLine>(this)] {
            if (CameraRigGameOverFinishLine* rig = self.get()) {
                rig->StopSlowMotion();
            }
        });
    }
    if (const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance()) {
        playerValues = registry->PlayerActiveCarKarvoValuesHolder();
    }
    if (stateCamera != nullptr) {
        engine::Transform* car = PlayerCar();
        stateCamera->SetLookAt(car);
        for (engine::VirtualCamera* child : stateCamera->ChildCameras()) {
            child->SetLookAt(car);
        }
    }
    EnableGameObject(false);
    // The flag keeps a repeated FirstInit from subscribing twice; OnDisable clears it, so a later
    // FirstInit subscribes again.
    if (!subscribed) {
        subscribed = true;
        Events::EventManager::OnPhotoFinishAreaEnter.Subscribe(
            this, &CameraRigGameOverFinishLine::OnPhotoFinishAreaEnter);
    }
}

void CameraRigGameOverFinishLine::OnDisable() {
    if (subscribed) {
        subscribed = false;
        Events::EventManager::OnPhotoFinishAreaEnter.Unsubscribe(
            this, &CameraRigGameOverFinishLine::OnPhotoFinishAreaEnter);
    }
}

// Showing the camera also turns the racing rig off, while hiding it does not turn that rig back
// on. With no state camera the method returns early and leaves the racing rig running.
void CameraRigGameOverFinishLine::EnableGameObject(bool value) {
    engine::StateDrivenCamera* stateCamera = cameraRigStateDrivenCamera.get();
    if (stateCamera == nullptr) {
        return;
    }
    stateCamera->gameObject()->SetActive(value);
    if (!value) {
        return;
    }
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    if (auto* cameras =
            registry != nullptr ? dynamic_cast<CameraRigManager*>(registry->CameraRigManager()) : nullptr) {
        cameras->DisableActiveRacingCameraRig();
    }
}

// Missing values read as 0, which lies under PhotoFinishMinimumSpeed, so no photo finish starts
// without them.
float CameraRigGameOverFinishLine::PlayerSpeed() const {
    return playerValues != nullptr && playerValues->speed != nullptr ? playerValues->Speed().Value : 0.0f;
}

// Camera states and clips share their names, so both animators get the same one, and either may be
// absent.
void CameraRigGameOverFinishLine::PlayState(std::string_view stateName) {
    if (engine::CameraStateAnimator* states = animator.get()) {
        states->Play(stateName);
    }
    if (engine::Animator* clips = clipAnimator.get()) {
        clips->Play(stateName);
    }
}

void CameraRigGameOverFinishLine::OnPhotoFinishAreaEnter() {
    const float speed = PlayerSpeed();
    // This check also keeps the division by speed below away from zero.
    if (speed < PhotoFinishMinimumSpeed) {
        return;
    }
    EnableGameObject(true);
    isPhotoFinishActive = true;
    PlayState(PhotoFinishState);
    // An empty curve gives 1, the scale FinishSlowMotion returns to, so nothing slows down. The
    // ease-in shortens with speed: with the default slowMotionStartDuration of 1, a car at 50 gets
    // 1 / 50 = 0.02 and one at 200 gets 0.005.
    const float target = speedAndTimeScaleCurve.length() > 0 ? speedAndTimeScaleCurve.Evaluate(speed) : 1.0f;
    _startSlowMotionTween = engine::TimeScaleController::TweenSlowMotion(
        target, slowMotionStartDuration / speed, slowMotionStartEase);
}

void CameraRigGameOverFinishLine::OnRaceEnd() {
    EnableGameObject(true);
    // Drift is tested before the photo-finish flag, so a drift race plays its own state whichever
    // way that flag stands.
    if (IsDriftRace()) {
        if (engine::StateDrivenCamera* stateCamera = cameraRigStateDrivenCamera.get()) {
            engine::Transform* car = PlayerCar();
            stateCamera->SetFollow(car);
            for (engine::VirtualCamera* child : stateCamera->ChildCameras()) {
                child->SetFollow(car);
            }
        }
        PlayState(GameOverDriftState);
        return;
    }
    if (!isPhotoFinishActive) {
        PlayState(GameOverState);
        return;
    }
    // The photo-finish state keeps playing and just the time scale eases back. No report is made
    // here; that comes from the clip's StopSlowMotion.
    FinishSlowMotion(false);
}

void CameraRigGameOverFinishLine::StopSlowMotion() {
    FinishSlowMotion(true);
}

void CameraRigGameOverFinishLine::FinishSlowMotion(bool reportDone) {
    // The slowing tween is killed first, or it could go on pulling the scale down against the one
    // that restores it.
    engine::TimeScaleController::KillSlowMotionTween();
    engine::TweenHandle back =
        engine::TimeScaleController::TweenSlowMotion(1.0f, slowMotionFinishDuration, slowMotionFinishEase);
    if (reportDone) {
        back.OnComplete([self = engine::WeakRef<CameraRigGameOverFinishLine>(this)] {
            if (CameraRigGameOverFinishLine* rig = self.get()) {
                rig->GameOverCameraIsDone();
            }
        });
    }
}

void CameraRigGameOverFinishLine::GameOverCameraIsDone() {
    Events::EventManager::GameOverCameraIsDone();
}

void CameraRigGameOverFinishLine::RemapReferences(const engine::CloneMap& map) {
    map.Remap(animator);
    map.Remap(clipAnimator);
    map.Remap(cameraRigStateDrivenCamera);
}

} // namespace Zentavo::InGameSystem
