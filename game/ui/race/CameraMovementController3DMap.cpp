/*
 * Moves the map camera in two stages that share newPosition, the place the camera is heading for.
 * Snap tweens to a position sent by event and sets isCameraSnapped at the end; from then on Pan,
 * called from LateUpdateInit, eases the camera towards newPosition and shifts that goal by the
 * drag. dynamicSpeed is the share of the remaining gap covered in a frame. FirstInit restores the
 * position that OnDisableInit stored in the global variables.
 */
#include "game/ui/race/CameraMovementController3DMap.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/tween/TweenManager.h"
#include "game/catalogue/garage/TouchDetectionManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/UIEventManager.h"

#include <algorithm>

namespace Zentavo::UI {

namespace {

// A screen-space movement as a share of the screen.
engine::Vector3 ToViewport(engine::Vector3 screenDelta) {
    const engine::RenderBackend& backend = engine::Graphics::backend();
    // The floor of 1 prevents a division by zero when the backend reports no size. A 192 pixel
    // drag on a 1920 pixel wide screen gives 0.1.
    const float width = std::max(1.0f, static_cast<float>(backend.screenWidth()));
    const float height = std::max(1.0f, static_cast<float>(backend.screenHeight()));
    return {screenDelta.x / width, screenDelta.y / height, 0.0f};
}

} // namespace

void CameraMovementController3DMap::FirstInit() {
    ElementBase::FirstInit();
    if (!cam) {
        cam = engine::WeakRef<engine::Camera>(engine::Camera::main());
    }
    engine::Camera* camera = cam.get();
    const engine::Vector3 saved = Common::GlobalVariablesHolder_SO::Instance().Last3DMapCameraPosition;
    if (camera != nullptr) {
        // The zero vector stands for no stored position, so the camera then stays where the scene
        // put it.
        if (saved == engine::Vector3{}) {
            newPosition = camera->transform()->position();
        } else {
            camera->transform()->SetPosition(saved);
            newPosition = saved;
        }
    }
    isCameraSnapped = false;
}

void CameraMovementController3DMap::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (!listening) {
        EventManager::OnCameraSnappedToCategoryButton.Subscribe(this, &CameraMovementController3DMap::Snap);
        listening = true;
    }
}

void CameraMovementController3DMap::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (listening) {
        EventManager::OnCameraSnappedToCategoryButton.Unsubscribe(this, &CameraMovementController3DMap::Snap);
        listening = false;
    }
    // The position is written to the global variables before they are saved, otherwise the save
    // would hold the previous one.
    if (engine::Camera* camera = cam.get()) {
        Common::GlobalVariablesHolder_SO::Instance().Last3DMapCameraPosition =
            camera->transform()->position();
        SaveSystem::SaveManager::Instance().SaveGlobalVariables();
    }
}

void CameraMovementController3DMap::Snap(engine::Vector3 position) {
    dynamicSpeed = smoothTime;
    // Set to the goal at once, so that when the glide ends and Pan takes over, it has no gap to
    // close and does not pull the camera back.
    newPosition = position;
    engine::Camera* camera = cam.get();
    if (camera == nullptr) {
        // Without a camera there is no tween whose completion could set the flag.
        isCameraSnapped = true;
        return;
    }
    const engine::WeakRef<engine::Camera> target = cam;
    // The controller may be destroyed during the glide, so the completion goes through a weak
    // reference rather than this.
    const engine::WeakRef<CameraMovementController3DMap> self(this);
    engine::TweenManager::To<engine::Vector3>(
        [target] { return target ? target->transform()->position() : engine::Vector3{}; },
        [target](engine::Vector3 value) {
            if (target) {
                target->transform()->SetPosition(value);
            }
        },
        position, SnapSeconds)
        .SetTarget(camera, [target] { return static_cast<bool>(target); })
        .OnComplete([self] {
            if (CameraMovementController3DMap* controller = self.get()) {
                controller->isCameraSnapped = true;
            }
        });
}

void CameraMovementController3DMap::LateUpdateInit(float deltaTime) {
    // Fades the easing after input: from 0.1 at 0.05 a second it reaches the floor of 0.02 in 1.6
    // seconds. It keeps fading during a glide too, although Pan returns early then.
    dynamicSpeed = std::max(dynamicSpeed - slowdownSpeed * deltaTime, minSpeed);
    Pan(touchPanSpeed, deltaTime);
    const CarSystem::TouchDetectionManager* touch = touchDetectionManager.get();
    if (touch == nullptr) {
        return;
    }
    if (touch->isMouseZooming && touch->scroll != 0.0f) {
        Zoom(touch->scroll, ZoomSpeedMouse);
    }
    if (touch->isTouchZooming && touch->offset != 0.0f) {
        Zoom(touch->offset, ZoomSpeedTouch);
    }
}

void CameraMovementController3DMap::Pan(float speed, float deltaTime) {
    engine::Camera* camera = cam.get();
    CarSystem::TouchDetectionManager* touch = touchDetectionManager.get();
    if (!isCameraSnapped || camera == nullptr) {
        return;
    }
    engine::Transform* place = camera->transform();
    const engine::Vector3 current = place->position();
    if (touch != nullptr && touch->isClicked) {
        // A tap stops the glide where the camera is.
        newPosition = current;
        dynamicSpeed = smoothTime;
    }
    if (touch != nullptr && touch->isPanning) {
        dynamicSpeed = smoothTime;
        const engine::Vector3 moved = ToViewport(touch->panStartPosition - touch->panEndPosition);
        // Screen height maps to the world's z, since the map lies in the x-z plane. The goal takes
        // the camera's current y, so a drag does not change its height.
        newPosition.x -= moved.x * speed * deltaTime;
        newPosition.z -= moved.y * speed * deltaTime;
        newPosition.y = current.y;
        // Uses up this frame's movement; otherwise the same stretch would be added again on the
        // next frame.
        touch->panStartPosition = touch->panEndPosition;
    }
    // The goal is clamped rather than the camera, so dragging past an edge builds up no distance
    // that would have to be dragged back.
    newPosition.x = engine::Mathf::Clamp(newPosition.x, mapBoundsX.x, mapBoundsX.y);
    newPosition.z = engine::Mathf::Clamp(newPosition.z, mapBoundsZ.x, mapBoundsZ.y);
    // With a share of 0.1 and a gap of 100 units, this frame moves 10 and the next about 9 of the
    // 90 left, so the camera slows as it arrives.
    place->SetPosition(current + (newPosition - current) * engine::Mathf::Clamp01(dynamicSpeed));
}

void CameraMovementController3DMap::Zoom(float offset, float speed) {
    if (engine::Camera* camera = cam.get()) {
        // A positive offset narrows the view, which zooms in: a wheel step of 1 at speed 3 turns
        // 60 degrees into 57, kept within 50 to 80.
        camera->fieldOfView =
            engine::Mathf::Clamp(camera->fieldOfView - offset * speed, ZoomBounds.x, ZoomBounds.y);
    }
}

void CameraMovementController3DMap::RemapReferences(const engine::CloneMap& map) {
    map.Remap(touchDetectionManager);
    map.Remap(cam);
}

} // namespace Zentavo::UI
