#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBaseUpdate.h"

#include <memory>
#include <vector>

namespace Zentavo::Common {
class UnbiasedTimerObject;
}

namespace Zentavo::UI {

class CounterTimeTextSetter;

// Binds a countdown display to a saved timer: shows the display and its companion objects while the
// timer runs, hides them once it is over or the player has seen it.
class UnbiasedTimerNewUI final : public ElementBaseUpdate {
public:
    std::vector<engine::WeakRef<engine::GameObject>> gameObjectsActiveWhenTimerIsActive;
    engine::WeakRef<CounterTimeTextSetter> counterTimeTextSetter;

    UnbiasedTimerNewUI() = default;
    UnbiasedTimerNewUI(const UnbiasedTimerNewUI& other)
        : ElementBaseUpdate(other),
          gameObjectsActiveWhenTimerIsActive(other.gameObjectsActiveWhenTimerIsActive),
          counterTimeTextSetter(other.counterTimeTextSetter) {}

    void SetUnbiasedTimerObject(std::shared_ptr<Common::UnbiasedTimerObject> timerObject);
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    const std::shared_ptr<Common::UnbiasedTimerObject>& TimerObject() const { return unbiasedTimerObject; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Listen();
    void StopListening();
    void OnUserHasSeen();
    void ShowOrHide();

    std::shared_ptr<Common::UnbiasedTimerObject> unbiasedTimerObject;
    bool listening = false;
};

} // namespace Zentavo::UI
