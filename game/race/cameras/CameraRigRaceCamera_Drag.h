#pragma once

#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "game/race/cameras/CameraRigRaceCamera_Base.h"

#include <string>
#include <vector>

namespace engine {
class CameraBrain;
class MixingCamera;
class VirtualCamera;
struct CameraNoise;
} // namespace engine

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::InGameSystem {

// One view of the drag rig's blend, at a gap to the opponent (metres ahead along the finish).
struct DragVirtualCameraSettings {
    std::string title;
    int distance = 0;
};

// The drag race's rig: a mixing camera whose views blend by the gap to the opponent along the
// finish direction (settings in increasing distance, one per child), hand-held noise that grows
// with speed, a short zoom on every gear shift and a longer one while nitro burns.
//
// The gear-shift zoom stops only this rig's own zooms, never the game's other tweens (the photo
// finish's slow motion or the screens' animations run on).
class CameraRigRaceCamera_Drag : public CameraRigRaceCamera_Base {
public:
    // The gear-shift zoom works on the first four views.
    static constexpr int GearShiftCameraCount = 4;

    CameraRigRaceCamera_Drag() = default;
    CameraRigRaceCamera_Drag(const CameraRigRaceCamera_Drag& other);

    engine::WeakRef<engine::MixingCamera> mixingCamera;
    std::vector<engine::WeakRef<engine::VirtualCamera>> virtualCameras;
    float currentDistance = 0.0f;
    std::vector<DragVirtualCameraSettings> dragVirtualCameraSettings;
    float lerpSpeed = 1.0f;
    float gearshiftFOVOffsetInPercentage = 5.0f;
    float gearshiftFOVZoomInDuration = 0.2f;
    float gearshiftFOVZoomOutDuration = 2.0f;
    engine::Ease gearshiftFOVZoomInEase = engine::Ease::InOutSine;
    engine::Ease gearshiftFOVZoomOutEase = engine::Ease::InOutSine;
    float nitroFOVInPercentage = 10.0f;
    float nitroFOVZoomInDuration = 0.5f;
    float nitroFOVZoomOutDuration = 2.0f;
    engine::Ease nitroFOVZoomInEase = engine::Ease::InOutSine;
    engine::Ease nitroFOVZoomOutEase = engine::Ease::InOutSine;
    float maxAmplitudeGain = 1.0f;
    float maxFrequencyGain = 5.0f;
    float amplitudeGainFactor = 0.004f;
    float frequencyGainFactor = 0.08f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    struct Bracket {
        DragVirtualCameraSettings low;
        DragVirtualCameraSettings high;
        int index = 0;
    };

    void OnEnableInit() override;
    void OnDisableInit() override;
    void AssignPlayerTransformToVirtualCameras() override;
    void OnLateUpdateInit() override {}

    // The settings either side of the current gap, and the lower one's index.
    Bracket GetCurrentSettings() const;
    void ApplySettings(const Bracket& bracket, float deltaTime);
    const std::vector<float>& TargetWeights() const { return _targetWeights; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnDragShiftQuality(int quality);
    void OnPlayerCarUseNitro(bool isOn);
    engine::Routine ZoomBackAfterNitro();
    std::vector<engine::VirtualCamera*> LiveCameras() const;

    engine::WeakRef<engine::CameraBrain> _cameraRigBrain;
    engine::WeakRef<engine::Transform> _directionHelper;
    engine::WeakRef<engine::Transform> _aiCar;
    std::vector<float> _targetWeights;
    std::vector<float> _defaultFOVs;
    float _nitroDuration = 0.0f;
    Common::FloatVariable* _playerCarSpeed = nullptr;
    engine::SequenceHandle _gearSequence;
    int _oldIndex = 0;
    float _timer = 0.0f;
    bool subscribed = false;
};

} // namespace Zentavo::InGameSystem
