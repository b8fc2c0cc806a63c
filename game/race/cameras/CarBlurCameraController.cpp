/*
 * Finds the blur camera and material in DelayInit, then writes the strength for the current speed
 * to that material in UpdateInit. hasObjects links the two: it is true only once both were found,
 * and UpdateInit does nothing without it.
 */
#include "game/race/cameras/CarBlurCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::InGameSystem {

// A copy keeps its settings and finds its cameras again.
CarBlurCameraController::CarBlurCameraController(const CarBlurCameraController& other)
    : CarComponent(other), Interface::IUpdateInit(other), startBlurAtSpeed(other.startBlurAtSpeed),
      maximizeBlurAtSpeed(other.maximizeBlurAtSpeed) {}

// maximizeBlurAtSpeed is a span above the start, so it must not be 0. With 30 and 200, a speed of
// 130 gives 0.5.
float CarBlurCameraController::BlurAt(float speed) const {
    return engine::Mathf::Clamp01((speed - startBlurAtSpeed) / maximizeBlurAtSpeed);
}

void CarBlurCameraController::DelayInit() {
    engine::Camera* main = engine::Camera::main();
    mainCamera = main;
    // Reset so that a repeated call which finds no camera leaves the blur off.
    hasObjects = false;
    if (main == nullptr || main->transform()->childCount() == 0) {
        return;
    }
    engine::GameObject* firstChild = main->transform()->GetChild(0)->gameObject();
    blurCamera = firstChild->GetComponentInChildren<engine::Camera>(true);
    if (blurCamera.get() == nullptr) {
        return;
    }
    if (auto* renderer = main->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true)) {
        _material = renderer->sharedMaterial();
        // The property's id is looked up once here, sparing UpdateInit a lookup by name.
        blurId = engine::Shader::PropertyToID(AlphaProperty);
        hasObjects = _material != nullptr;
    }
}

void CarBlurCameraController::UpdateInit(float /*deltaTime*/) {
    if (!hasObjects || activeRaceVariablesHolder == nullptr || activeRaceVariablesHolder->speed == nullptr) {
        return;
    }
    _material->SetFloat(blurId, BlurAt(activeRaceVariablesHolder->Speed().Value));
}

} // namespace Zentavo::InGameSystem
