/*
 * Turns the current touches into a pinch offset and a pan state once per frame. Two touches drive
 * the pinch, one drives the pan, and any other number ends the pinch. wasZoomingLastFrame links
 * the frames: it tells whether lastZoomPositions belongs to the pinch in progress.
 */
#include "game/catalogue/garage/TouchDetectionManager.h"

#include "game/catalogue/garagecameras/GarageTouches.h"

namespace Zentavo::CarSystem {

void TouchDetectionManager::Update() {
    DetectTouches();
}

void TouchDetectionManager::DetectTouches() {
    const std::vector<GarageTouch> touches = GarageTouches::Current();
    if (touches.size() == 2) {
        newPositions = {touches[0].position, touches[1].position};
        if (wasZoomingLastFrame) {
            isTouchZooming = true;
            // Positive when the fingers spread: a distance going from 100 to 110 gives 10.
            offset = engine::Vector2::Distance(newPositions[0], newPositions[1]) -
                     engine::Vector2::Distance(lastZoomPositions[0], lastZoomPositions[1]);
            lastZoomPositions = newPositions;
        } else {
            lastZoomPositions = newPositions;
            wasZoomingLastFrame = true;
        }
    } else if (touches.size() == 1) {
        const GarageTouch& touch = touches.front();
        // isTouchZooming can still be true with one finger left, so the zero offset is what stops
        // the zoom.
        offset = 0.0f;
        wasZoomingLastFrame = false;
        if (touch.phase == engine::TouchPhase::Ended) {
            isPanning = false;
        } else if (touch.phase == engine::TouchPhase::Began) {
            panStartPosition = {touch.position.x, touch.position.y, 0.0f};
            // A second finger left over after a pinch has another id and does not start a pan.
            panFingerId = touch.fingerId;
        } else if (touch.phase == engine::TouchPhase::Moved && touch.fingerId == panFingerId) {
            panEndPosition = {touch.position.x, touch.position.y, 0.0f};
            isPanning = true;
        }
    } else {
        isTouchZooming = false;
        wasZoomingLastFrame = false;
    }
    if (isPanning && !touches.empty() && GarageTouches::IsPointerOverUI(touches.front().fingerId)) {
        isPanning = false;
    }
}

} // namespace Zentavo::CarSystem
