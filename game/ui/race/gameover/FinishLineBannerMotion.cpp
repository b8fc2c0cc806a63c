/*
 * Poses the banner from its animator's progress through the game-over state, by scale for one
 * style and by position for the other. LateUpdate reads the clip's normalized time and passes it
 * to Pose, which works from that share alone apart from the resting place it records on the first
 * drop.
 */
#include "game/ui/race/gameover/FinishLineBannerMotion.h"

#include "engine/animation/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace Zentavo::UI {

// The recorded resting place is not copied, so a copy records its own position on its first drop.
FinishLineBannerMotion::FinishLineBannerMotion(const FinishLineBannerMotion& other)
    : engine::MonoBehaviour(other), animator(other.animator), style(other.style),
      dropHeight(other.dropHeight) {}

void FinishLineBannerMotion::LateUpdate() {
    const engine::Animator* clips = animator.get();
    if (clips == nullptr || !clips->IsInState(GameOverState)) {
        return;
    }
    Pose(clips->NormalizedTime());
}

void FinishLineBannerMotion::Pose(float progress) {
    const float t = engine::Mathf::Clamp01(progress);
    if (style == Style::PopIn) {
        // The curve runs past 1 before it settles there, which makes the overshoot; z keeps a
        // scale of 1.
        const float scale = engine::EvaluateEase(engine::Ease::OutBack, t);
        transform()->SetLocalScale(engine::Vector3{scale, scale, 1.0f});
        return;
    }
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Recorded once, before the first offset is applied. Reading it again later would take a
    // position already raised by the fall, and the banner would climb.
    if (!placeKept) {
        restingPlace = rect->anchoredPosition();
        placeKept = true;
    }
    transform()->SetLocalScale(engine::Vector3::one());
    // The part of the drop still to go: 1 at the start puts the banner the full dropHeight, 260 by
    // default, above its place, and 0 at the end puts it exactly there.
    const float fall = 1.0f - engine::EvaluateEase(engine::Ease::OutBounce, t);
    rect->SetAnchoredPosition(restingPlace + engine::Vector2{0.0f, fall * dropHeight});
}

void FinishLineBannerMotion::RemapReferences(const engine::CloneMap& map) {
    map.Remap(animator);
}

} // namespace Zentavo::UI
