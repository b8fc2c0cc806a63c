/*
 * Makes the popup behind a queue record and passes the record's life-cycle calls on to it.
 * TryInstantiate creates the popup once, gives its PopUpBase the data and ties its three events to
 * the stored callbacks. The remaining methods forward to that PopUpBase through a weak reference,
 * so they do nothing before it exists or once it is destroyed; of these, only OnEnableInit creates
 * the popup on demand.
 */
#include "game/shell/ui/PopUpReference.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/UIPopup.h"
#include "game/shell/ui/PopUpBase.h"

namespace Zentavo::UI {

PopUpReference::PopUpReference(std::string popUpName, std::any data, bool isOnQueue, int priority,
                               bool isAutoPopUp, bool isMainMenuOnlyPopUp, Callback showFinished,
                               Callback hideStart, Callback hideFinished)
    : PopUpName(std::move(popUpName)), popUpData(std::move(data)), IsMainMenuOnlyPopUp(isMainMenuOnlyPopUp),
      IsAutoPopUp(isAutoPopUp), IsOnQueue(isOnQueue), Priority(priority),
      onShowFinished(std::move(showFinished)), onHideStart(std::move(hideStart)),
      onHideFinished(std::move(hideFinished)) {}

bool PopUpReference::TryInstantiate() {
    // A later call never makes a second popup. It reports whether the first one still exists, so a
    // record whose popup was destroyed keeps returning false.
    if (instantiated) {
        return UiPopup.get() != nullptr;
    }
    engine::UIPopup* popup = engine::UIPopup::Create(PopUpName);
    if (popup == nullptr) {
        // The flag is still unset here, so the next call tries the creation again.
        return false;
    }
    instantiated = true;
    UiPopup = engine::WeakRef<engine::UIPopup>(popup);
    PopUpBase* base = popup->GetComponent<PopUpBase>();
    if (base == nullptr) {
        engine::Debug::LogError("The popup \"" + PopUpName + "\" has no popup manager");
    } else {
        popUpBase = engine::WeakRef<PopUpBase>(base);
        // shared_from_this needs the record to be owned by a shared_ptr already, which is why this
        // can't run from the constructor.
        base->SetData(shared_from_this(), popUpData);
    }
    popup->destroyAfterHide = !IsOnQueue;
    // The handlers hold the record weakly, so the popup's subscriptions don't keep it alive.
    // Locking it for the call keeps it valid until the callback returns, even if the callback
    // drops the last other owner.
    const std::weak_ptr<PopUpReference> self = weak_from_this();
    const auto forward = [self](const Callback& callback) {
        return [self, callback](engine::UIPopup&) {
            if (auto alive = self.lock(); alive && callback) {
                callback(alive);
            }
        };
    };
    popup->showFinished.Subscribe(this, forward(onShowFinished));
    popup->hideStarted.Subscribe(this, forward(onHideStart));
    popup->hideFinished.Subscribe(this, forward(onHideFinished));
    return true;
}

void PopUpReference::OnEnableInit() {
    TryInstantiate();
    if (PopUpBase* base = popUpBase.get()) {
        base->OnEnableInit();
    }
}

void PopUpReference::OnDisableInit() {
    if (PopUpBase* base = popUpBase.get()) {
        base->OnDisableInit();
    }
}

void PopUpReference::OnEnableInitAfterShow() {
    if (PopUpBase* base = popUpBase.get()) {
        base->OnEnableInitAfterShow();
    }
}

void PopUpReference::OnDestroyInit() {
    if (PopUpBase* base = popUpBase.get()) {
        base->OnDestroyInit();
    }
}

void PopUpReference::OnDisableInitAfterHide() {
    if (PopUpBase* base = popUpBase.get()) {
        base->OnDisableInitAfterHide();
    }
}

} // namespace Zentavo::UI
