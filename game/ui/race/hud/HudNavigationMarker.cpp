/*
 * Projects a point above the rival's car into the view each update and places one of two icons
 * there: the on-screen one at the point itself, the off-screen one on the edge of the area.
 * UpdateInit gathers the rival, camera and area, ViewportToArea does the arithmetic without
 * touching any state, and Show or Hide applies the result. If any of the three is absent, both
 * icons go off for that update.
 */
#include "game/ui/race/hud/HudNavigationMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"

#include <algorithm>
#include <cmath>

namespace Zentavo::UI {

engine::Vector2 HudNavigationMarker::ViewportToArea(float ndcX, float ndcY, bool behind,
                                                    engine::Vector2 areaSize, bool* inView) {
    if (behind) {
        ndcX = -ndcX;
        ndcY = -ndcY;
    }
    // A point behind the camera may land within -1 to 1 after mirroring, yet it never counts as in
    // view.
    const bool visible = !behind && std::fabs(ndcX) <= 1.0f && std::fabs(ndcY) <= 1.0f;
    if (inView != nullptr) {
        *inView = visible;
    }
    const float halfWidth = areaSize.x * 0.5f;
    const float halfHeight = areaSize.y * 0.5f;
    engine::Vector2 at{ndcX * halfWidth, ndcY * halfHeight};
    if (visible) {
        return at;
    }
    // Off screen: along the direction to the point, onto the edge inside the margin.
    const float limitX = std::max(0.0f, halfWidth - EdgeMargin);
    const float limitY = std::max(0.0f, halfHeight - EdgeMargin);
    // The larger overshoot of the two axes sets the scale, so the direction is kept and the icon
    // touches the nearer limit. In a 1000 by 600 area the limits are 428 and 228; a point at (2,
    // 0.5) becomes (1000, 150), the scale is about 2.34 and the icon lands near (428, 64). A scale
    // below 1, as for a point close to the centre but behind, pushes outwards instead. The 1e-3
    // floor keeps the division finite when the margins use up the area.
    const float scale =
        std::max(std::fabs(at.x) / std::max(limitX, 1e-3f), std::fabs(at.y) / std::max(limitY, 1e-3f));
    if (scale > 0.0f) {
        at = {at.x / scale, at.y / scale};
    } else {
        // A point exactly at the centre gives no direction to follow, so the marker goes to the
        // bottom edge.
        at = {0.0f, -limitY};
    }
    return at;
}

void HudNavigationMarker::OnDisableInit() {
    ElementBaseUpdate::OnDisableInit();
    Hide();
}

void HudNavigationMarker::UpdateInit(float /*deltaTime*/) {
    // The lookup repeats on each update while the weak reference is empty, so a rival that appears
    // late, or replaces one that is gone, is picked up.
    if (!target && activeRaceVariablesHolder != nullptr) {
        target = activeRaceVariablesHolder->GetOpponentAITransform();
    }
    const engine::Transform* rival = target.get();
    engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* space = area.get();
    if (rival == nullptr || camera == nullptr || space == nullptr) {
        Hide();
        return;
    }
    const engine::Vector3 point = rival->position() + engine::Vector3{0.0f, HeightAboveCar, 0.0f};
    const engine::Vector3 inCamera = camera->worldToCameraMatrix().MultiplyPoint(point);
    const engine::Vector3 ndc = camera->projectionMatrix().MultiplyPoint(inCamera);
    // The camera looks down its negative z axis.
    const bool behind = inCamera.z > 0.0f;
    const engine::Rect rect = space->rect();
    bool inView = false;
    const engine::Vector2 at = ViewportToArea(ndc.x, ndc.y, behind, {rect.width, rect.height}, &inView);
    Show(inView, at);
}

void HudNavigationMarker::Show(bool onScreen, engine::Vector2 at) {
    engine::RectTransform* shown = (onScreen ? onScreenIcon : offScreenIcon).get();
    engine::RectTransform* hidden = (onScreen ? offScreenIcon : onScreenIcon).get();
    if (hidden != nullptr) {
        hidden->gameObject()->SetActive(false);
    }
    if (shown != nullptr) {
        shown->gameObject()->SetActive(true);
        shown->SetAnchoredPosition(at);
    }
}

void HudNavigationMarker::Hide() {
    for (const auto* icon : {&onScreenIcon, &offScreenIcon}) {
        if (engine::RectTransform* alive = icon->get()) {
            alive->gameObject()->SetActive(false);
        }
    }
}

} // namespace Zentavo::UI
