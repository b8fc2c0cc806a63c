#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"

#include <array>

namespace Zentavo::CarSystem {

// Reads the garage's pinch and pan gestures each frame for the camera zoom and any screen that
// wants them. The first frame with two fingers only records where they are; the change of their
// distance counts from the next frame on.
class TouchDetectionManager : public engine::MonoBehaviour {
public:
    TouchDetectionManager() = default;
    TouchDetectionManager(const TouchDetectionManager& other) = default;

    std::array<engine::Vector2, 2> lastZoomPositions{};
    std::array<engine::Vector2, 2> newPositions{};
    engine::Vector3 panStartPosition;
    engine::Vector3 panEndPosition;
    float offset = 0.0f;
    float scroll = 0.0f;
    bool isPanning = false;
    bool isMouseZooming = false;
    bool isTouchZooming = false;
    bool isClicked = false;
    int panFingerId = 0;
    bool wasZoomingLastFrame = false;

    void Update() override;
    // The gestures of this frame from the garage's touches.
    void DetectTouches();
    PinchReading Reading() const { return {offset, isTouchZooming}; }
};

} // namespace Zentavo::CarSystem
