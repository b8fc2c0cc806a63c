/*
 * Builds one slide-in tween at first initialisation and replays it from the start at each enable.
 * The tween is kept after it finishes, and the destructor kills it.
 */
#include "game/shell/ui/widgets/PurpleCheckerboardAnimation.h"

#include "engine/core/CloneMap.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace Zentavo::UI {

PurpleCheckerboardAnimation::~PurpleCheckerboardAnimation() {
    tween.Kill();
}

void PurpleCheckerboardAnimation::FirstInit() {
    ElementBase::FirstInit();
    engine::RectTransform* rect = rectTransform.get();
    if (rect == nullptr) {
        return;
    }
    // The offset is where the slide starts, relative to the resting position: 30 units along x
    // over 1 s, or 70 along y over 2 s.
    const engine::Vector2 offset = animateXAxis ? engine::Vector2{30.0f, 0.0f} : engine::Vector2{0.0f, 70.0f};
    const float seconds = animateXAxis ? 1.0f : 2.0f;
    const engine::WeakRef<engine::RectTransform> target(rect);
    tween = engine::TweenManager::To<engine::Vector2>(
                [target] {
                    return target.get() != nullptr ? target.get()->anchoredPosition() : engine::Vector2{};
                },
                [target](engine::Vector2 value) {
                    if (engine::RectTransform* live = target.get()) {
                        live->SetAnchoredPosition(value);
                    }
                },
                offset, seconds)
                .From(true)
                .SetAutoKill(false)
                .SetTarget(rect, [target] { return target.get() != nullptr; });
}

void PurpleCheckerboardAnimation::OnEnableInit() {
    ElementBase::OnEnableInit();
    tween.Rewind();
    tween.Play();
}

void PurpleCheckerboardAnimation::OnDisableInit() {
    ElementBase::OnDisableInit();
}

void PurpleCheckerboardAnimation::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    map.Remap(rectTransform);
}

} // namespace Zentavo::UI
