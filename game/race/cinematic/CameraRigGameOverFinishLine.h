#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <string_view>

namespace engine {
class Animator;
class CameraStateAnimator;
class StateDrivenCamera;
} // namespace engine

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::InGameSystem {

// The finish-line camera of a track: a state camera that takes over from the race rig when the
// race ends ("Game Over", or "Game Over Drift" following the car), or earlier when the player
// crosses the photo-finish area fast, where it films "Photo Finish" in slow motion. The photo
// finish's clip calls StopSlowMotion, which brings time back to full speed and then tells the
// game-over sequence the camera is done.
class CameraRigGameOverFinishLine : public engine::MonoBehaviour {
public:
    static constexpr std::string_view PhotoFinishState = "Photo Finish";
    static constexpr std::string_view GameOverState = "Game Over";
    static constexpr std::string_view GameOverDriftState = "Game Over Drift";
    static constexpr std::string_view StopSlowMotionEvent = "StopSlowMotion";
    // km/h; a slower photo finish is not filmed.
    static constexpr float PhotoFinishMinimumSpeed = 50.0f;

    CameraRigGameOverFinishLine() = default;
    CameraRigGameOverFinishLine(const CameraRigGameOverFinishLine& other);

    engine::WeakRef<engine::CameraStateAnimator> animator;
    // The clips behind the states, with their events.
    engine::WeakRef<engine::Animator> clipAnimator;
    engine::AnimationCurve speedAndTimeScaleCurve;
    engine::WeakRef<engine::StateDrivenCamera> cameraRigStateDrivenCamera;
    bool isPhotoFinishActive = false;
    float slowMotionFinishDuration = 0.2f;
    engine::Ease slowMotionStartEase = engine::Ease::OutCirc;
    engine::Ease slowMotionFinishEase = engine::Ease::InExpo;
    float slowMotionStartDuration = 1.0f;

    void FirstInit();
    void OnRaceEnd();
    void EnableGameObject(bool value);
    void StopSlowMotion();
    void GameOverCameraIsDone();

    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnPhotoFinishAreaEnter();
    void PlayState(std::string_view stateName);
    float PlayerSpeed() const;
    void FinishSlowMotion(bool reportDone);

    engine::TweenHandle _startSlowMotionTween;
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* playerValues = nullptr;
    bool subscribed = false;
};

} // namespace Zentavo::InGameSystem
