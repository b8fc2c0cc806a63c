#pragma once

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"

#include <optional>
#include <vector>

namespace engine {

class Camera;
class VirtualCamera;

// Sits on the object of the real Camera and shows the rig's best virtual camera: a camera put over
// it by a director first, else the enabled top-level camera of highest priority (the one enabled
// last among equals). A change blends by defaultBlend (or the director's blend); the result moves
// this object and sets the Camera's lens.
class CameraBrain : public Behaviour {
public:
    enum class UpdateMethod { LateUpdate, Manual };

    CameraBrain() = default;
    CameraBrain(const CameraBrain& other);
    ~CameraBrain() override;

    UpdateMethod updateMethod = UpdateMethod::LateUpdate;
    bool ignoreTimeScale = false;
    CameraBlendDefinition defaultBlend;

    // (camera that went live, the one it replaced at its level): once for the top camera and once
    // for each rig child that goes live under it.
    Event<VirtualCamera*, VirtualCamera*> cameraLive;
    // (new deepest live camera, the previous one), after the cameraLive calls of the same change.
    Event<VirtualCamera*, VirtualCamera*> cameraChanged;

    // The top-level camera shown (or blended to); the deepest live camera below it.
    VirtualCamera* ActiveVirtualCamera() const { return blender.Current(); }
    VirtualCamera* LiveCamera() const;
    bool IsBlending() const { return blender.IsBlending(); }
    // The view of the last update; none before the first or while no camera exists.
    const std::optional<CameraState>& Output() const { return output; }

    // Puts a camera over the priorities for as long as `owner` keeps it; the latest owner wins.
    void SetCameraOverride(const void* owner, VirtualCamera* camera, CameraBlendDefinition blend);
    void ReleaseCameraOverride(const void* owner);

    // One update with the frame's time; what a brain set to Manual is given by its owner.
    void ManualUpdate();
    void UpdateBrain(float deltaTime);

    // Enabled brains on active objects, in the order they were enabled.
    static std::vector<CameraBrain*> AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Override {
        const void* owner = nullptr;
        WeakRef<VirtualCamera> camera;
        CameraBlendDefinition blend;
    };

    VirtualCamera* ChooseCamera(CameraBlendDefinition& blend) const;
    void Apply(const CameraState& view);
    void RaiseLiveChanges();

    CameraBlender blender;
    std::optional<CameraState> output;
    std::vector<Override> overrides;
    std::vector<WeakRef<VirtualCamera>> liveChain;
};

} // namespace engine
