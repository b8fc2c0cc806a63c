/*
 * Cycles a rig's camera views by playing named states on an animator, and keeps the speed-driven
 * offset and the nitro zoom working on whichever view is live. View changes pass through
 * PlayState, which plays the state and then looks for the live view's speed component at the end
 * of the frame. LateUpdateInit forwards to that component while the switcher is enabled.
 * stateIndex remembers the view chosen by cycling, so a state played for a camera-mode request
 * does not disturb it. OnEnableInit and OnDisableInit must stay paired, as they add and remove the
 * same three event handlers.
 */
#include "game/race/cameras/InRaceCameraRigCameraSwitcher.h"

#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/cameras/InGameCameraSpeedVariables.h"

#include <algorithm>

namespace Zentavo::InGameSystem {

// A copy keeps the views and the chosen one but nothing running.
InRaceCameraRigCameraSwitcher::InRaceCameraRigCameraSwitcher(const InRaceCameraRigCameraSwitcher& other)
    : Common::MonoInit_Base(other), animator(other.animator),
      inRaceCameraAnimationNames(other.inRaceCameraAnimationNames), stateIndex(other.stateIndex),
      stateDrivenCamera(other.stateDrivenCamera) {}

// Looks on its own object only for references still empty, so an animator or state camera assigned
// beforehand, as the rig builder does, is kept.
void InRaceCameraRigCameraSwitcher::FirstInit() {
    if (animator.get() == nullptr) {
        animator = gameObject()->GetComponent<engine::CameraStateAnimator>();
    }
    if (stateDrivenCamera.get() == nullptr) {
        stateDrivenCamera = gameObject()->GetComponent<engine::StateDrivenCamera>();
    }
}

void InRaceCameraRigCameraSwitcher::OnEnableInit() {
    MonoInit_Base::OnEnableInit();
    using Events::EventManager;
    EventManager::OnChangeCamera.Subscribe(this, &InRaceCameraRigCameraSwitcher::OnChangeCamera);
    EventManager::OnChangeKarvoCameraMode.Subscribe(this,
                                                    &InRaceCameraRigCameraSwitcher::OnChangeKarvoCameraMode);
    EventManager::OnPlayerCarUseNitro.Subscribe(this, &InRaceCameraRigCameraSwitcher::OnPlayerCarUseNitro);
    if (animator.get() != nullptr && !inRaceCameraAnimationNames.empty()) {
        // Bring the index into range before using it: with three names, an index of 5 becomes 2
        // and -1 becomes 0. The size is known to be above zero here, which clamp needs for a valid
        // range.
        stateIndex = std::clamp(stateIndex, 0, static_cast<int>(inRaceCameraAnimationNames.size()) - 1);
        PlayState(inRaceCameraAnimationNames[static_cast<std::size_t>(stateIndex)]);
    }
    isEnabled = true;
}

void InRaceCameraRigCameraSwitcher::OnDisableInit() {
    using Events::EventManager;
    EventManager::OnChangeCamera.Unsubscribe(this, &InRaceCameraRigCameraSwitcher::OnChangeCamera);
    EventManager::OnChangeKarvoCameraMode.Unsubscribe(
        this, &InRaceCameraRigCameraSwitcher::OnChangeKarvoCameraMode);
    EventManager::OnPlayerCarUseNitro.Unsubscribe(this, &InRaceCameraRigCameraSwitcher::OnPlayerCarUseNitro);
    isEnabled = false;
}

void InRaceCameraRigCameraSwitcher::OnChangeCamera() {
    if (inRaceCameraAnimationNames.empty()) {
        return;
    }
    // Step to the next view and wrap at the end: with three names, index 2 gives (2 + 1) % 3 = 0.
    // The empty check above keeps the divisor from being zero.
    stateIndex = (stateIndex + 1) % static_cast<int>(inRaceCameraAnimationNames.size());
    PlayState(inRaceCameraAnimationNames[static_cast<std::size_t>(stateIndex)]);
}

// Plays the named state if one is given, and answers with the view chosen by cycling, so a caller
// can hand that name back later to return to it. Without a name nothing is played and the call is
// a plain query; with no views the answer is empty. stateIndex is left alone.
std::optional<std::string>
InRaceCameraRigCameraSwitcher::OnChangeKarvoCameraMode(const std::optional<std::string>& stateName) {
    if (stateName) {
        PlayState(*stateName);
    }
    if (inRaceCameraAnimationNames.empty()) {
        return std::nullopt;
    }
    const int index = std::clamp(stateIndex, 0, static_cast<int>(inRaceCameraAnimationNames.size()) - 1);
    return inRaceCameraAnimationNames[static_cast<std::size_t>(index)];
}

void InRaceCameraRigCameraSwitcher::PlayState(const std::string& stateName) {
    if (engine::CameraStateAnimator* states = animator.get()) {
        states->Play(stateName);
    }
    LookForSpeedVariables();
}

void InRaceCameraRigCameraSwitcher::LookForSpeedVariables() {
    // Drop the old view's component at once, so LateUpdateInit does not go on driving it while the
    // new view is being looked up.
    inGameCameraSpeedVariables = nullptr;
    StartCoroutine(TakeSpeedVariablesAtEndOfFrame());
}

engine::Routine InRaceCameraRigCameraSwitcher::TakeSpeedVariablesAtEndOfFrame() {
    // Ask for the live view only after the frame's work, since the state camera may not yet have
    // followed the state just played.
    co_await engine::EndOfFrame{};
    engine::VirtualCamera* live = LiveCamera();
    if (live == nullptr) {
        co_return;
    }
    // A view without the speed component is normal: the reference stays empty and its offset is
    // left as it was built.
    if (auto* speedVariables = live->gameObject()->GetComponent<InGameCameraSpeedVariables>()) {
        inGameCameraSpeedVariables = speedVariables;
        speedVariables->Init();
    }
}

engine::VirtualCamera* InRaceCameraRigCameraSwitcher::LiveCamera() const {
    engine::StateDrivenCamera* stateCamera = stateDrivenCamera.get();
    return stateCamera != nullptr ? stateCamera->LiveChild() : nullptr;
}

void InRaceCameraRigCameraSwitcher::OnPlayerCarUseNitro(bool isOn) {
    engine::VirtualCamera* live = LiveCamera();
    if (live == nullptr) {
        return;
    }
    // The tween outlives this call, so its functions hold a weak reference and check it on each
    // use; a camera that is gone reads as 0 and ignores writes.
    const engine::WeakRef<engine::VirtualCamera> camera(live);
    auto getter = [camera] { return camera.get() != nullptr ? camera.get()->lens.fieldOfView : 0.0f; };
    auto setter = [camera](float value) {
        if (engine::VirtualCamera* target = camera.get()) {
            target->lens.fieldOfView = value;
        }
    };
    if (isOn) {
        // Remember the lens angle before the tween changes it, as the other branch eases back to
        // it. A view at 60 goes to 65 over 1.5 seconds, then back to 60 over 2 seconds.
        originalFov = live->lens.fieldOfView;
        _nitroFOVTween = engine::TweenManager::To<float>(getter, setter, NitroFieldOfView, NitroZoomInSeconds)
                             .SetEase(engine::Ease::InOutQuad)
                             .SetTarget(this);
    } else {
        _nitroFOVTween = engine::TweenManager::To<float>(getter, setter, originalFov, NitroZoomOutSeconds)
                             .SetEase(engine::Ease::InOutQuad)
                             .SetTarget(this);
    }
}

void InRaceCameraRigCameraSwitcher::LateUpdateInit() {
    if (!isEnabled) {
        return;
    }
    if (InGameCameraSpeedVariables* speedVariables = inGameCameraSpeedVariables.get()) {
        speedVariables->LateUpdateInit();
    }
}

// A copied switcher still refers to the source rig's objects; the map is applied to each of these
// references so that a clone can work with its own.
void InRaceCameraRigCameraSwitcher::RemapReferences(const engine::CloneMap& map) {
    map.Remap(animator);
    map.Remap(stateDrivenCamera);
    map.Remap(inGameCameraSpeedVariables);
}

} // namespace Zentavo::InGameSystem
