/*
 * Keeps a countdown display in step with one shared timer object, which may be null. Setting a
 * timer or enabling the element subscribes to the timer's seen event, passes the news on to the
 * text setter and then works out visibility afresh. The seen event leads back into the setting of
 * a timer, with null, which ends the subscription. Visibility is worked out at those moments and
 * not in the per-frame update.
 */
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"

#include "engine/core/CloneMap.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/foundation/time/UnbiasedTimerObjectNullCheckHelper.h"
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"

namespace Zentavo::UI {

void UnbiasedTimerNewUI::SetUnbiasedTimerObject(std::shared_ptr<Common::UnbiasedTimerObject> timerObject) {
    // Must come before the member is replaced: the unsubscribe goes to the timer held now, and
    // Listen would return early for the new one if the flag were still set.
    StopListening();
    unbiasedTimerObject = std::move(timerObject);
    if (CounterTimeTextSetter* setter = counterTimeTextSetter.get()) {
        setter->Init(unbiasedTimerObject);
    }
    if (Enabled()) {
        Listen();
    }
    ShowOrHide();
}

void UnbiasedTimerNewUI::OnEnableInit() {
    ElementBaseUpdate::OnEnableInit();
    Listen();
    if (CounterTimeTextSetter* setter = counterTimeTextSetter.get()) {
        setter->OnEnableInit();
    }
    ShowOrHide();
}

void UnbiasedTimerNewUI::OnDisableInit() {
    ElementBaseUpdate::OnDisableInit();
    StopListening();
    if (CounterTimeTextSetter* setter = counterTimeTextSetter.get()) {
        setter->OnDisableInit();
    }
}

void UnbiasedTimerNewUI::UpdateInit(float deltaTime) {
    if (CounterTimeTextSetter* setter = counterTimeTextSetter.get()) {
        setter->UpdateInit(deltaTime);
    }
}

void UnbiasedTimerNewUI::Listen() {
    // Enabling and setting a timer both lead here, so the flag keeps it to one subscription.
    if (listening || unbiasedTimerObject == nullptr) {
        return;
    }
    unbiasedTimerObject->OnUserHasSeen.Subscribe(this, &UnbiasedTimerNewUI::OnUserHasSeen);
    listening = true;
}

void UnbiasedTimerNewUI::StopListening() {
    if (listening && unbiasedTimerObject != nullptr) {
        unbiasedTimerObject->OnUserHasSeen.Unsubscribe(this, &UnbiasedTimerNewUI::OnUserHasSeen);
    }
    listening = false;
}

void UnbiasedTimerNewUI::OnUserHasSeen() {
    SetUnbiasedTimerObject(nullptr);
}

void UnbiasedTimerNewUI::ShowOrHide() {
    const bool active =
        Common::UnbiasedTimerObjectNullCheckHelper::NotNullAndNotCompleted(unbiasedTimerObject);
    if (CounterTimeTextSetter* setter = counterTimeTextSetter.get()) {
        setter->gameObject()->SetActive(active);
    }
    for (const auto& object : gameObjectsActiveWhenTimerIsActive) {
        if (engine::GameObject* live = object.get()) {
            live->SetActive(active);
        }
    }
}

// The timer is not remapped because the copy constructor leaves it out: a copy starts with no
// timer and not listening.
void UnbiasedTimerNewUI::RemapReferences(const engine::CloneMap& map) {
    ElementBaseUpdate::RemapReferences(map);
    map.Remap(counterTimeTextSetter);
    for (auto& ref : gameObjectsActiveWhenTimerIsActive) {
        map.Remap(ref);
    }
}

} // namespace Zentavo::UI
