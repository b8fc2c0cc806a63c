/*
 * Chooses between the win and the lose banner each time the view is enabled, starts that banner's
 * clip and sets up the finish-line camera. The choice is kept in the three current references,
 * which the restart methods act on, so those need no knowledge of the result. The confetti is
 * started by an event in the win clip, bound once in FirstInit. For a drift race the camera is
 * also tied to the player's car.
 */
#include "game/ui/race/gameover/FinishLine3DUIView.h"

#include "engine/animation/Animator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/cinematic/CameraRigGameOverFinishLine.h"
#include "game/ui/race/gameover/ConfettiParticles.h"

namespace Zentavo::UI {

using InGameSystem::CameraRigGameOverFinishLine;

void FinishLine3DUIView::FirstInit() {
    ViewManagerBase::FirstInit();
    if (engine::Animator* win = winAnimator.get()) {
        // The callback holds only a weak reference to the view, so an event that arrives after the
        // view is gone does nothing.
        win->BindEvent(RestartParticlesEvent, [self = engine::WeakRef<FinishLine3DUIView>(this)] {
            if (FinishLine3DUIView* view = self.get()) {
                view->RestartParticles();
            }
        });
    }
}

void FinishLine3DUIView::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    // Without a holder or a race the result counts as a loss.
    showsWin = race != nullptr && race->IsAllObjectivesSuccess();
    _current3D = showsWin ? gameOver3dWin : gameOver3dLose;
    _currentAnimator = showsWin ? winAnimator : loseAnimator;
    // A loss leaves this reference empty, which turns RestartParticles into a no-op.
    _currentParticle = showsWin ? winParticle : engine::WeakRef<ConfettiParticles>();
    // The view can be enabled again with another result, so the banner that may be left from last
    // time is switched off explicitly.
    if (engine::GameObject* other = (showsWin ? gameOver3dLose : gameOver3dWin).get()) {
        other->SetActive(false);
    }
    if (showsWin) {
        const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
        if (Common::AudioPlayerRace_SO* audio =
                registry != nullptr ? registry->AudioPlayerRace_SO() : nullptr) {
            audio->PlayYouWin();
        }
    }
    if (engine::GameObject* current = _current3D.get()) {
        current->SetActive(true);
    }
    if (engine::Animator* animator = _currentAnimator.get()) {
        animator->SetEnabled(true);
    }
    // Comes after the banner is active and its animator enabled, and plays from time zero so that
    // a repeated showing does not resume an old clip.
    RestartAnimator();
    TakeOverFinishLineCamera(race != nullptr && race->RaceType() == Common::RaceType::DRIFT);
}

void FinishLine3DUIView::RestartAnimator() {
    if (engine::Animator* animator = _currentAnimator.get()) {
        animator->Play(GameOverState, 0.0f);
    }
}

void FinishLine3DUIView::RestartParticles() {
    if (ConfettiParticles* particles = _currentParticle.get()) {
        particles->Play();
    }
}

// Looks through the rig's state table for the drift state's name and takes the first match. A
// missing rig, a missing table, no match and a match with an empty camera all end in nullptr.
engine::VirtualCamera* FinishLine3DUIView::DriftFinishCamera() const {
    const CameraRigGameOverFinishLine* rig = finishLine3DCamera.get();
    const engine::StateDrivenCamera* states =
        rig != nullptr ? rig->cameraRigStateDrivenCamera.get() : nullptr;
    if (states == nullptr) {
        return nullptr;
    }
    for (const engine::StateDrivenCamera::Instruction& instruction : states->instructions) {
        if (instruction.stateName == CameraRigGameOverFinishLine::GameOverDriftState) {
            return instruction.camera.get();
        }
    }
    return nullptr;
}

void FinishLine3DUIView::TakeOverFinishLineCamera(bool drift) {
    // The registry is asked only while no rig is set; the one it gives is kept in the field, so an
    // assigned rig takes precedence and later showings reuse it.
    if (finishLine3DCamera.get() == nullptr) {
        const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
        if (engine::GameObject* rigObject =
                registry != nullptr ? registry->gameOverFinishLineStateDrivenCamera.get() : nullptr) {
            finishLine3DCamera = rigObject->GetComponent<CameraRigGameOverFinishLine>();
        }
    }
    CameraRigGameOverFinishLine* rig = finishLine3DCamera.get();
    if (rig == nullptr) {
        return;
    }
    // The rig is switched on for every kind of race; what follows applies to drift alone, so other
    // races keep the camera's own settings.
    rig->EnableGameObject(true);
    engine::VirtualCamera* camera = drift ? DriftFinishCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    // A drift race ends wherever the car is when the clock runs out: the camera stands beside the car,
    // wherever that is, rather than at the finish line.
    const CarSystem::CarDatabase_SO* car =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->SelectedCarDatabase() : nullptr;
    // If the car has no runtime transform, the camera keeps its earlier targets but still gets the
    // offset and the field of view below.
    if (engine::Transform* runtime = car != nullptr ? car->RuntimeTransform() : nullptr) {
        camera->SetFollow(runtime);
        camera->SetLookAt(runtime);
    }
    // Reuses the camera's follow offset when there is one, so showing the view again changes the
    // same object and adds no second one.
    engine::CameraFollowOffset& offset =
        camera->FollowOffset() != nullptr ? *camera->FollowOffset() : camera->AddFollowOffset();
    offset.followOffset = DriftCameraOffset;
    // Taken in the target's frame, the offset turns with the car: 2.94 units along its negative x
    // axis and 2.86 up, about 4.1 units away. With no damping the camera does not trail behind.
    offset.worldSpace = false;
    offset.damping = 0.0f;
    camera->lens.fieldOfView = DriftCameraFieldOfView;
}

void FinishLine3DUIView::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(gameOver3dWin);
    map.Remap(gameOver3dLose);
    map.Remap(winAnimator);
    map.Remap(loseAnimator);
    map.Remap(winParticle);
    map.Remap(finishLine3DCamera);
    // The current references need remapping as well, or a clone made after a showing would drive
    // the original's banner and confetti.
    map.Remap(_current3D);
    map.Remap(_currentAnimator);
    map.Remap(_currentParticle);
}

} // namespace Zentavo::UI
