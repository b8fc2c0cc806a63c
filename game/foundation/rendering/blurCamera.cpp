/*
 * Each frame copies the main camera's field of view to this object's own camera and renders that
 * camera into the target texture.
 */
#include "game/foundation/rendering/blurCamera.h"

void blurCamera::Start() {
    cam = GetComponent<engine::Camera>();
    if (engine::Camera* own = cam.get()) {
        own->SetTargetTexture(targetTexture);
    }
    mainCamera = engine::Camera::main();
}

void blurCamera::Update() {
    engine::Camera* own = cam.get();
    if (own == nullptr) {
        return;
    }
    // The main camera is looked up once, in Start. If it is gone, the last field of view stays and
    // drawing continues.
    if (const engine::Camera* main = mainCamera.get()) {
        own->fieldOfView = main->fieldOfView;
    }
    own->Render();
}
