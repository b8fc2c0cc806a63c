#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class Camera;
}

namespace Zentavo::CarSystem {
class TouchDetectionManager;
}

namespace Zentavo::UI {

// The map's camera: it glides (1 s) to the category the map points it at, then pans with a finger or
// the mouse and zooms with a pinch or the wheel, inside the map's bounds. It ignores input until its
// first glide has finished; a tap stops a glide that is still easing out. Its place is kept across
// visits in the saved global variables.
class CameraMovementController3DMap final : public ElementBase {
public:
    static constexpr float SnapSeconds = 1.0f;

    float touchPanSpeed = 100.0f;
    float ZoomSpeedTouch = 0.05f;
    float ZoomSpeedMouse = 3.0f;
    engine::Vector2 mapBoundsX{-200.0f, 400.0f};
    engine::Vector2 mapBoundsZ{-400.0f, 300.0f};
    engine::Vector2 ZoomBounds{50.0f, 80.0f};
    engine::WeakRef<CarSystem::TouchDetectionManager> touchDetectionManager;
    engine::WeakRef<engine::Camera> cam;
    float smoothTime = 0.1f;
    float slowdownSpeed = 0.05f;
    float minSpeed = 0.02f;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    // One frame of pan and zoom.
    void LateUpdateInit(float deltaTime);

    bool IsCameraSnapped() const { return isCameraSnapped; }
    engine::Vector3 NewPosition() const { return newPosition; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Snap(engine::Vector3 position);
    void Pan(float speed, float deltaTime);
    void Zoom(float offset, float speed);

    engine::Vector3 newPosition;
    bool isCameraSnapped = false;
    float dynamicSpeed = 0.0f;
    bool listening = false;
};

} // namespace Zentavo::UI
