/*
 * Holds the current and the outgoing camera as weak references and mixes their views. Switch
 * decides whether a blend starts, and each Update advances it until the weight reaches 1 and the
 * outgoing camera is let go.
 */
#include "engine/camera/CameraBlender.h"

#include "engine/camera/VirtualCamera.h"

namespace engine {

VirtualCamera* CameraBlender::Outgoing() const {
    return blending ? outgoing.get() : nullptr;
}

float CameraBlender::BlendWeight() const {
    return blending ? definition.Weight(elapsed) : 1.0f;
}

void CameraBlender::Switch(VirtualCamera* next, const CameraBlendDefinition& blend,
                           const std::optional<CameraState>& lastOutput) {
    VirtualCamera* previous = current.get();
    current = next;
    elapsed = 0.0f;
    // Without a view to start from, the new camera shows at once.
    blending = lastOutput.has_value() && previous != next && next != nullptr && !blend.IsCut();
    if (blending) {
        outgoing = previous;
        outgoingView = *lastOutput;
        definition = blend;
    } else {
        outgoing.reset();
    }
}

std::optional<CameraState> CameraBlender::Update(float deltaTime) {
    VirtualCamera* camera = current.get();
    if (camera == nullptr) {
        blending = false;
        return std::nullopt;
    }
    camera->UpdateCameraState(deltaTime);
    if (!blending) {
        return camera->State();
    }
    elapsed += deltaTime;
    if (VirtualCamera* from = outgoing.get(); from != nullptr && from->isActiveAndEnabled()) {
        from->UpdateCameraState(deltaTime);
        // Refreshed while the camera is usable, so its last view stays in the mix after it goes.
        outgoingView = from->State();
    }
    // For a 2 second EaseInOut at 0.5 seconds, t is 0.25 and the weight 0.0625 * 2.5 = 0.156.
    const float weight = definition.Weight(elapsed);
    if (weight >= 1.0f) {
        blending = false;
        outgoing.reset();
        return camera->State();
    }
    return CameraState::Lerp(outgoingView, camera->State(), weight);
}

void CameraBlender::Clear() {
    current.reset();
    outgoing.reset();
    blending = false;
    elapsed = 0.0f;
}

} // namespace engine
