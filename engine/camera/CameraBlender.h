#pragma once

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraState.h"
#include "engine/core/WeakRef.h"

#include <optional>

namespace engine {

class VirtualCamera;

// The hand-over from one virtual camera to the next, shared by the brain and the rigs. While a
// blend runs both cameras are updated; an outgoing camera that is destroyed or disabled mid-blend
// is replaced by the last view it gave.
class CameraBlender {
public:
    VirtualCamera* Current() const { return current.get(); }
    VirtualCamera* Outgoing() const;
    bool IsBlending() const { return blending; }
    // The incoming camera's share of the view, 1 when no blend runs.
    float BlendWeight() const;

    // Makes `next` the current camera; `lastOutput` is the view shown until now (none at start,
    // which always cuts).
    void Switch(VirtualCamera* next, const CameraBlendDefinition& blend,
                const std::optional<CameraState>& lastOutput);
    // Updates the cameras in use and gives the mixed view; nothing while there is no camera.
    std::optional<CameraState> Update(float deltaTime);
    void Clear();

private:
    WeakRef<VirtualCamera> current;
    WeakRef<VirtualCamera> outgoing;
    CameraState outgoingView;
    CameraBlendDefinition definition;
    float elapsed = 0.0f;
    bool blending = false;
};

} // namespace engine
