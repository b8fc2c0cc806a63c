#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/catalogue/garagecameras/GarageLiveCamera.h"

#include <array>
#include <functional>

namespace Zentavo::CarSystem {

// What the pinch zoom reads of the touch detection each frame.
struct PinchReading {
    // Change of the distance between the two fingers in this frame, in pixels.
    float offset = 0.0f;
    bool isTouchZooming = false;
};

// Pinch zoom of the live garage camera: spreading the fingers narrows its field of view, within
// ZoomBounds.
class FreeLookZoom : public engine::MonoBehaviour {
public:
    FreeLookZoom() = default;
    FreeLookZoom(const FreeLookZoom& other) = default;

    // The scene's touch detection, read once per frame.
    std::function<PinchReading()> touchDetectionManager;
    float ZoomSpeedTouch = 0.05f;
    float ZoomSpeedMouse = 3.0f;
    std::array<float, 2> ZoomBounds{30.0f, 60.0f};
    GarageLiveCamera live;

    void OnEnableInit();
    void OnDisableInit();
    void UpdateInit();
    void ZoomTouchCamera(float offset);

private:
    void OnCameraLive(engine::VirtualCamera* camera);
};

} // namespace Zentavo::CarSystem
