#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// A notification mark that pulses while something waits for the player (an upgrade to buy...);
// hiding it puts it back where and as big as it was.
class NotificationUI : public ElementBase {
public:
    void PlayTween(engine::GameObject* notification);
    virtual void HideNotification(engine::GameObject* notification);

    bool IsPlayed() const { return _isPlayed; }
    const engine::TweenHandle& Tween() const { return tween; }

protected:
    NotificationUI() = default;
    NotificationUI(const NotificationUI& other) : ElementBase(other) {}

private:
    engine::Vector3 _notificationDefaultPosition;
    engine::TweenHandle tween;
    bool _isPlayed = false;
    bool _isInited = false;
};

} // namespace Zentavo::UI
