/*
 * Blends the drag race's views by the player's gap to the opponent, with shake and field-of-view
 * zooms on top. AssignPlayerTransformToVirtualCameras has to run first: it finds the cars, brain
 * and helper that Update insists on, and records the fields of view the zooms return to. From then
 * on Update measures the gap, GetCurrentSettings picks the neighbouring settings and ApplySettings
 * moves the mixer's weights. The shift and nitro handlers, subscribed between OnEnableInit and
 * OnDisableInit, write to the same lenses, so each stops a running gear zoom before starting its
 * own.
 */
#include "game/race/cameras/CameraRigRaceCamera_Drag.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/MixingCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/track/FinishPointCustomDrawer.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <algorithm>

namespace Zentavo::InGameSystem {

namespace {

// Null when there is no racing registry, so callers have to test the result.
const ActiveRaceVariablesHolder_SO* Holder() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    return registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
}

// Adds one camera's zoom to a sequence. Join runs it alongside the tween before it and Append runs
// it after, so joining all but the first camera makes the views zoom together. The owner becomes
// the tween's target, which is what KillTweensOf looks for.
void TweenFieldOfView(engine::SequenceHandle& sequence, engine::VirtualCamera* camera, float to,
                      float seconds, engine::Ease ease, const void* owner, bool join) {
    // Held weakly because the camera may go before the tween ends; the getter then yields 0 and
    // the setter does nothing.
    const engine::WeakRef<engine::VirtualCamera> target(camera);
    engine::TweenHandle tween =
        engine::TweenManager::To<float>(
            [target] { return target.get() != nullptr ? target.get()->lens.fieldOfView : 0.0f; },
            [target](float value) {
                if (engine::VirtualCamera* live = target.get()) {
                    live->lens.fieldOfView = value;
                }
            },
            to, seconds)
            .SetEase(ease)
            .SetTarget(owner);
    if (join) {
        sequence.Join(tween);
    } else {
        sequence.Append(tween);
    }
}

} // namespace

// A copy keeps the settings; what it found in the scene is looked up again.
CameraRigRaceCamera_Drag::CameraRigRaceCamera_Drag(const CameraRigRaceCamera_Drag& other)
    : CameraRigRaceCamera_Base(other), mixingCamera(other.mixingCamera), virtualCameras(other.virtualCameras),
      dragVirtualCameraSettings(other.dragVirtualCameraSettings), lerpSpeed(other.lerpSpeed),
      gearshiftFOVOffsetInPercentage(other.gearshiftFOVOffsetInPercentage),
      gearshiftFOVZoomInDuration(other.gearshiftFOVZoomInDuration),
      gearshiftFOVZoomOutDuration(other.gearshiftFOVZoomOutDuration),
      gearshiftFOVZoomInEase(other.gearshiftFOVZoomInEase),
      gearshiftFOVZoomOutEase(other.gearshiftFOVZoomOutEase),
      nitroFOVInPercentage(other.nitroFOVInPercentage), nitroFOVZoomInDuration(other.nitroFOVZoomInDuration),
      nitroFOVZoomOutDuration(other.nitroFOVZoomOutDuration), nitroFOVZoomInEase(other.nitroFOVZoomInEase),
      nitroFOVZoomOutEase(other.nitroFOVZoomOutEase), maxAmplitudeGain(other.maxAmplitudeGain),
      maxFrequencyGain(other.maxFrequencyGain), amplitudeGainFactor(other.amplitudeGainFactor),
      frequencyGainFactor(other.frequencyGainFactor), curve(other.curve) {}

void CameraRigRaceCamera_Drag::OnEnableInit() {
    CameraRigRaceCamera_Base::OnEnableInit();
    // The flag keeps a repeated enable from subscribing the handlers twice, which would start two
    // zooms for one shift.
    if (!subscribed) {
        subscribed = true;
        Events::EventManager::OnDragShiftQuality.Subscribe(this,
                                                           &CameraRigRaceCamera_Drag::OnDragShiftQuality);
        Events::EventManager::OnPlayerCarUseNitro.Subscribe(this,
                                                            &CameraRigRaceCamera_Drag::OnPlayerCarUseNitro);
    }
}

void CameraRigRaceCamera_Drag::OnDisableInit() {
    CameraRigRaceCamera_Base::OnDisableInit();
    if (subscribed) {
        subscribed = false;
        Events::EventManager::OnDragShiftQuality.Unsubscribe(this,
                                                             &CameraRigRaceCamera_Drag::OnDragShiftQuality);
        Events::EventManager::OnPlayerCarUseNitro.Unsubscribe(this,
                                                              &CameraRigRaceCamera_Drag::OnPlayerCarUseNitro);
    }
    // Zooms still running would otherwise go on writing to the lenses after the rig is disabled.
    engine::TweenManager::KillTweensOf(this);
}

// Gathers what the rig needs from the scene and the active race. Call it once playerCar is set and
// while no zoom is running, since the lenses' present fields of view are taken as the defaults.
void CameraRigRaceCamera_Drag::AssignPlayerTransformToVirtualCameras() {
    engine::Transform* player = playerCar.get();
    engine::MixingCamera* mixer = mixingCamera.get();
    if (mixer != nullptr) {
        // One target per mixer child. ApplySettings takes its count from this size, so the list
        // has to be filled before any view can be given weight.
        _targetWeights.assign(static_cast<std::size_t>(mixer->ChildCount()), 0.0f);
        for (engine::VirtualCamera* child : mixer->ChildCameras()) {
            child->SetFollow(player);
            child->SetLookAt(player);
        }
    }
    if (_directionHelper.get() == nullptr) {
        engine::GameObject* helper = engine::GameObject::Create("Drag Direction Helper");
        _directionHelper = helper->transform();
    }
    // The helper takes the finish point's pose, because Update measures the gap along the helper's
    // z axis. With no finish point it keeps the pose it has.
    if (const auto* finish = engine::Object::FindObjectOfType<FinishPointCustomDrawer>()) {
        _directionHelper.get()->SetPositionAndRotation(finish->transform()->position(),
                                                       finish->transform()->rotation());
    }
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    // Cleared first so that a race without opponents does not keep an earlier one's car. Only the
    // first AI car is followed; without it Update returns early and the blend stays as it is.
    _aiCar = nullptr;
    if (holder != nullptr && holder->RaceSo() != nullptr && !holder->RaceSo()->AICarHolderList().empty()) {
        const CarSystem::CarDatabase_SO* opponent = holder->RaceSo()->AICarHolderList().front().CarDatabase();
        _aiCar = opponent != nullptr ? opponent->RuntimeTransform() : nullptr;
    }
    if (const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance()) {
        if (const auto* values = registry->PlayerActiveCarKarvoValuesHolder()) {
            _playerCarSpeed = values->speed;
        }
    }
    const CarSystem::CarDatabase_SO* car = holder != nullptr ? holder->SelectedCarDatabase() : nullptr;
    // The stat times 100 is the wait in seconds before the nitro zoom is undone: 0.03 gives 3
    // seconds. Without a car there is no wait.
    _nitroDuration =
        car != nullptr
            ? car->GetCarUpgradeVariablesHolder().GetFinalStatValueByType(Common::CarStatType::Nitro) * 100.0f
            : 0.0f;
    _defaultFOVs.clear();
    for (const engine::WeakRef<engine::VirtualCamera>& camera : virtualCameras) {
        // Entry i belongs to virtualCameras[i], so a missing camera still gets one, of 0, to keep
        // the two lists in step.
        _defaultFOVs.push_back(camera.get() != nullptr ? camera.get()->lens.fieldOfView : 0.0f);
        // Update only adjusts noise that exists, so a camera without any gets it here.
        if (engine::VirtualCamera* live = camera.get(); live != nullptr && live->Noise() == nullptr) {
            live->AddNoise();
        }
    }
    if (engine::Camera* main = engine::Camera::main()) {
        _cameraRigBrain = main->gameObject()->GetComponent<engine::CameraBrain>();
    }
}

// Finds the first setting beyond the gap and pairs it with the one before, which relies on
// increasing distances. With distances -20, 0 and 20, a gap of 5 stops at 20 and returns 0 and 20
// with index 1. A gap short of the first setting returns that one twice, and a gap at or past the
// last returns the last twice.
CameraRigRaceCamera_Drag::Bracket CameraRigRaceCamera_Drag::GetCurrentSettings() const {
    // The default bracket has equal distances and index 0, which ApplySettings turns into full
    // weight for the first view.
    if (dragVirtualCameraSettings.empty()) {
        return {};
    }
    for (std::size_t i = 0; i < dragVirtualCameraSettings.size(); ++i) {
        if (static_cast<float>(dragVirtualCameraSettings[i].distance) > currentDistance) {
            if (i == 0) {
                return {dragVirtualCameraSettings[0], dragVirtualCameraSettings[0], 0};
            }
            return {dragVirtualCameraSettings[i - 1], dragVirtualCameraSettings[i], static_cast<int>(i) - 1};
        }
    }
    const int last = static_cast<int>(dragVirtualCameraSettings.size()) - 1;
    return {dragVirtualCameraSettings.back(), dragVirtualCameraSettings.back(), last};
}

// Sets target weights from the bracket, then moves the mixer part of the way towards them. The
// bracket's index is used directly as a child index, so settings and mixer children must be in the
// same order.
void CameraRigRaceCamera_Drag::ApplySettings(const Bracket& bracket, float deltaTime) {
    if (_timer > 0.0f) {
        _timer -= deltaTime;
        lerpSpeed = curve.Evaluate(std::max(_timer, 0.0f));
    }
    const int k = bracket.index;
    // Moving from bracket 0 to 1, or from 3 back to 2, starts a one-second countdown during which
    // the curve sets lerpSpeed. The countdown was handled above, so the curve first applies on the
    // next call.
    if ((k == 1 && _oldIndex == 0) || (k == 2 && _oldIndex == 3)) {
        _timer = 1.0f;
    }
    _oldIndex = k;

    std::fill(_targetWeights.begin(), _targetWeights.end(), 0.0f);
    const int count = static_cast<int>(_targetWeights.size());
    // Indices outside the child list are ignored, which covers settings that outnumber the
    // cameras.
    auto setTarget = [this, count](int index, float weight) {
        if (index >= 0 && index < count) {
            _targetWeights[static_cast<std::size_t>(index)] = weight;
        }
    };
    // Equal distances mean the gap lies outside the settings; testing for them also keeps the
    // division below from dividing by zero.
    if (bracket.low.distance != bracket.high.distance) {
        const float span = static_cast<float>(bracket.high.distance - bracket.low.distance);
        // The nearer setting weighs more. Between 0 and 20 a gap of 5 gives 0.75 to view k and
        // 0.25 to view k + 1.
        const float t = engine::Mathf::Clamp01(
            1.0f - (currentDistance - static_cast<float>(bracket.low.distance)) / span);
        setTarget(k, t);
        setTarget(k + 1, 1.0f - t);
    } else if (k == 0) {
        setTarget(0, 1.0f);
    } else if (k == count - 1) {
        setTarget(count - 1, 1.0f);
    }
    if (engine::MixingCamera* mixer = mixingCamera.get()) {
        for (int i = 0; i < count && i < mixer->ChildCount(); ++i) {
            // Each frame covers a share of what remains: with lerpSpeed 1 and a 0.02 second frame,
            // 2% of the difference.
            mixer->SetWeight(i, engine::Mathf::Lerp(mixer->GetWeight(i),
                                                    _targetWeights[static_cast<std::size_t>(i)],
                                                    lerpSpeed * deltaTime));
        }
    }
}

void CameraRigRaceCamera_Drag::Update() {
    const engine::Transform* player = playerCar.get();
    const engine::Transform* opponent = _aiCar.get();
    const engine::Transform* helper = _directionHelper.get();
    if (_cameraRigBrain.get() == nullptr || player == nullptr || opponent == nullptr || helper == nullptr) {
        return;
    }
    // Positive while the opponent is further along the helper's z axis: opponent at -40 and player
    // at -60 give 20. The helper's own position cancels out, so only its direction counts.
    currentDistance = helper->InverseTransformPoint(opponent->position()).z -
                      helper->InverseTransformPoint(player->position()).z;
    ApplySettings(GetCurrentSettings(), engine::Time::deltaTime);
    const float speed = _playerCarSpeed != nullptr ? _playerCarSpeed->Value : 0.0f;
    // With the default factors and limits, a speed of 200 gives an amplitude of 0.8, while the
    // frequency, 16 before clamping, is held at 5.
    const float amplitude = std::clamp(speed * amplitudeGainFactor, 0.0f, maxAmplitudeGain);
    const float frequency = std::clamp(speed * frequencyGainFactor, 0.0f, maxFrequencyGain);
    for (const engine::WeakRef<engine::VirtualCamera>& camera : virtualCameras) {
        if (engine::VirtualCamera* live = camera.get()) {
            if (engine::CameraNoise* noise = live->Noise()) {
                noise->amplitudeGain = amplitude;
                noise->frequencyGain = frequency;
            }
        }
    }
}

// Missing cameras stay in the list as null so that the indices still match _defaultFOVs; callers
// test each entry.
std::vector<engine::VirtualCamera*> CameraRigRaceCamera_Drag::LiveCameras() const {
    std::vector<engine::VirtualCamera*> cameras;
    for (const engine::WeakRef<engine::VirtualCamera>& camera : virtualCameras) {
        cameras.push_back(camera.get());
    }
    return cameras;
}

void CameraRigRaceCamera_Drag::OnDragShiftQuality(int /*quality*/) {
    // Only this rig's zooms and routines stop; other tweens of the game run on.
    engine::TweenManager::KillTweensOf(this);
    // Ends a ZoomBackAfterNitro that is still waiting, which would otherwise start a second zoom
    // on the same lenses.
    StopAllCoroutines();
    _gearSequence.Kill();
    const std::vector<engine::VirtualCamera*> cameras = LiveCameras();
    const std::size_t kicked = std::min<std::size_t>(cameras.size(), GearShiftCameraCount);
    _gearSequence = engine::TweenManager::CreateSequence();
    _gearSequence.SetTarget(this);
    for (std::size_t i = 0; i < kicked; ++i) {
        if (cameras[i] != nullptr) {
            const float from = cameras[i]->lens.fieldOfView;
            // Measured from the lens as it is now: at the default 5%, a field of view of 60 goes
            // to 57.
            TweenFieldOfView(_gearSequence, cameras[i],
                             from * (1.0f - gearshiftFOVOffsetInPercentage / 100.0f),
                             gearshiftFOVZoomInDuration, gearshiftFOVZoomInEase, this, i > 0);
        }
    }
    // A strong pointer in the callback could dangle if the rig is destroyed before the zoom ends.
    const engine::WeakRef<CameraRigRaceCamera_Drag> self(this);
    _gearSequence.OnComplete([self, kicked] {
        CameraRigRaceCamera_Drag* rig = self.get();
        if (rig == nullptr) {
            return;
        }
        const std::vector<engine::VirtualCamera*> back = rig->LiveCameras();
        rig->_gearSequence = engine::TweenManager::CreateSequence();
        rig->_gearSequence.SetTarget(rig);
        // Goes back to the recorded defaults, not to the value the zoom began at, so shifts in
        // quick succession cannot shift the resting view.
        for (std::size_t i = 0; i < kicked && i < back.size() && i < rig->_defaultFOVs.size(); ++i) {
            if (back[i] != nullptr) {
                TweenFieldOfView(rig->_gearSequence, back[i], rig->_defaultFOVs[i],
                                 rig->gearshiftFOVZoomOutDuration, rig->gearshiftFOVZoomOutEase, rig, i > 0);
            }
        }
    });
}

// Only switching on matters here; the way back is timed by _nitroDuration, not by nitro being
// switched off.
void CameraRigRaceCamera_Drag::OnPlayerCarUseNitro(bool isOn) {
    if (!isOn) {
        return;
    }
    _gearSequence.Kill();
    const std::vector<engine::VirtualCamera*> cameras = LiveCameras();
    engine::SequenceHandle zoom = engine::TweenManager::CreateSequence();
    zoom.SetTarget(this);
    for (std::size_t i = 0; i < cameras.size() && i < _defaultFOVs.size(); ++i) {
        if (cameras[i] != nullptr) {
            // Measured from the default, unlike the gear zoom, so an interrupted shift has no
            // effect on the target: 60 goes to 54 at the default 10%.
            TweenFieldOfView(zoom, cameras[i], _defaultFOVs[i] * (1.0f - nitroFOVInPercentage / 100.0f),
                             nitroFOVZoomInDuration, nitroFOVZoomInEase, this, i > 0);
        }
    }
    const engine::WeakRef<CameraRigRaceCamera_Drag> self(this);
    zoom.OnComplete([self] {
        if (CameraRigRaceCamera_Drag* rig = self.get()) {
            // The wait starts when the zoom in has finished, so the narrow view holds for the
            // whole of _nitroDuration.
            rig->StartCoroutine(rig->ZoomBackAfterNitro());
        }
    });
}

engine::Routine CameraRigRaceCamera_Drag::ZoomBackAfterNitro() {
    co_await engine::WaitForSeconds{_nitroDuration};
    // Read after the wait, because a camera may have been destroyed in the meantime.
    const std::vector<engine::VirtualCamera*> cameras = LiveCameras();
    engine::SequenceHandle back = engine::TweenManager::CreateSequence();
    back.SetTarget(this);
    for (std::size_t i = 0; i < cameras.size() && i < _defaultFOVs.size(); ++i) {
        if (cameras[i] != nullptr) {
            TweenFieldOfView(back, cameras[i], _defaultFOVs[i], nitroFOVZoomOutDuration, nitroFOVZoomOutEase,
                             this, i > 0);
        }
    }
}

// Remaps the mixer and views, which are set with the rig; the helper, opponent and brain come from
// AssignPlayerTransformToVirtualCameras instead.
void CameraRigRaceCamera_Drag::RemapReferences(const engine::CloneMap& map) {
    CameraRigRaceCamera_Base::RemapReferences(map);
    map.Remap(mixingCamera);
    for (engine::WeakRef<engine::VirtualCamera>& camera : virtualCameras) {
        map.Remap(camera);
    }
}

} // namespace Zentavo::InGameSystem
