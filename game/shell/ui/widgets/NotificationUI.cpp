/*
 * Runs an endless scale pulse on a notification object and undoes it when the object is hidden.
 * PlayTween and HideNotification form a pair guarded by _isPlayed: a second play, or a hide
 * without a play, does nothing.
 */
#include "game/shell/ui/widgets/NotificationUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/TweenManager.h"

namespace Zentavo::UI {

void NotificationUI::PlayTween(engine::GameObject* notification) {
    if (notification == nullptr || _isPlayed) {
        return;
    }
    engine::Transform* transform = notification->transform();
    // The resting position is recorded once, at the first play, and every later hide restores that
    // one.
    if (!_isInited) {
        _notificationDefaultPosition = transform->localPosition();
        _isInited = true;
    }
    // The tween's callbacks may outlive the transform, so they hold it weakly.
    const engine::WeakRef<engine::Transform> target(transform);
    tween = engine::TweenManager::To<engine::Vector3>(
                [target] {
                    return target.get() != nullptr ? target.get()->localScale() : engine::Vector3::one();
                },
                [target](engine::Vector3 value) {
                    if (engine::Transform* live = target.get()) {
                        live->SetLocalScale(value);
                    }
                },
                {1.1f, 1.1f, 1.0f}, 0.35f)
                .SetEase(engine::Ease::OutCubic)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetUnscaledTime()
                .SetTarget(transform, [target] { return target.get() != nullptr; });
    _isPlayed = true;
}

void NotificationUI::HideNotification(engine::GameObject* notification) {
    if (notification == nullptr || !_isPlayed) {
        return;
    }
    notification->SetActive(false);
    engine::Transform* transform = notification->transform();
    transform->SetLocalPosition(_notificationDefaultPosition);
    transform->SetLocalScale(engine::Vector3::one());
    // The tween never ends by itself, so it has to be killed here.
    tween.Kill();
    _isPlayed = false;
}

} // namespace Zentavo::UI
