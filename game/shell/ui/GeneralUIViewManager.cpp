/*
 * Follows the engine's show and hide messages and pairs each shown view with the ViewManagerBase
 * on its object. OnUIViewShow lists the manager for ticking if it implements a tick interface,
 * records the pair and enables the manager; OnUIViewHide undoes this. Update and LateUpdate walk
 * the tick lists. hideCount, changed by the popup event and read when a view shows, tells whether
 * covering popups currently keep the views out of sight.
 */
#include "game/shell/ui/GeneralUIViewManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIView.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <algorithm>

namespace Zentavo::UI {

namespace {

void Remove(std::vector<engine::WeakRef<ViewManagerBase>>& list, const ViewManagerBase* manager) {
    // Besides the given manager, this drops entries whose object has gone, so the tick lists do
    // not collect dead references.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& entry) { return entry.get() == manager || !entry; }),
               list.end());
}

} // namespace

void GeneralUIViewManager::OnEnable() {
    engine::UIMessages::onViewMessage.Subscribe(this, &GeneralUIViewManager::OnViewMessage);
    EventManager::OnSetViewCanveses.Subscribe(this, &GeneralUIViewManager::EventManager_OnSetViewCanveses);
    subscribed = true;
    Common::EventManager::RegisterEngineEventFunction(Common::EngineEventFunction::OnDisable, this,
                                                      [this] { CustomOnDisable(); });
}

void GeneralUIViewManager::OnDisable() {
    // The tear-down registry disables this after CustomOnDisable; a plain disable also lets go.
    Unsubscribe();
}

void GeneralUIViewManager::Unsubscribe() {
    if (!subscribed) {
        return;
    }
    // Both CustomOnDisable and OnDisable come through here; clearing the flag makes the second
    // call do nothing.
    subscribed = false;
    engine::UIMessages::onViewMessage.Unsubscribe(this, &GeneralUIViewManager::OnViewMessage);
    EventManager::OnSetViewCanveses.Unsubscribe(this, &GeneralUIViewManager::EventManager_OnSetViewCanveses);
}

void GeneralUIViewManager::CustomOnDisable() {
    Unsubscribe();
    SendOnDisableIfViewNotClosedWhenManagerDisabled();
}

void GeneralUIViewManager::SendOnDisableIfViewNotClosedWhenManagerDisabled() {
    // The pairs are moved out before any callback runs. A second call then finds an empty list,
    // and a callback that reaches activeViews cannot disturb the loop below.
    const std::vector<ViewPair> pairs = std::move(activeViews);
    activeViews.clear();
    updateInits.clear();
    lateUpdateInits.clear();
    for (const auto& pair : pairs) {
        if (ViewManagerBase* manager = pair.second.get(); manager != nullptr && manager->Enabled()) {
            manager->OnDisableInit();
        }
    }
}

void GeneralUIViewManager::OnViewMessage(const engine::UIViewMessage& message) {
    if (message.view == nullptr) {
        return;
    }
    if (message.kind == engine::UIViewMessage::Kind::Show) {
        OnUIViewShow(*message.view);
    } else if (message.kind == engine::UIViewMessage::Kind::Hide) {
        OnUIViewHide(*message.view);
    }
}

void GeneralUIViewManager::OnUIViewShow(engine::UIView& view) {
    // A repeated Show for a view already in the list is ignored; otherwise its manager would be
    // enabled and ticked twice.
    const bool known = std::any_of(activeViews.begin(), activeViews.end(),
                                   [&](const ViewPair& pair) { return pair.first.get() == &view; });
    if (known) {
        return;
    }
    auto* manager = view.GetComponent<ViewManagerBase>();
    if (manager == nullptr) {
        engine::Debug::LogWarning(view.gameObject()->name + MissingManagerWarning);
        return;
    }
    // A view that shows while a covering popup is up is hidden at once, but it is still recorded
    // and enabled below, so it can reappear when the count returns to zero.
    if (!manager->DontEffectByPopups() && hideCount > 0) {
        view.PlayHideAnimation();
    }
    if (dynamic_cast<Interface::IUpdateInit*>(manager) != nullptr) {
        updateInits.emplace_back(manager);
    }
    if (dynamic_cast<Interface::ILateUpdateInit*>(manager) != nullptr) {
        lateUpdateInits.emplace_back(manager);
    }
    // The pair is stored before OnEnableInit, so a Hide message raised inside that call already
    // finds it.
    activeViews.emplace_back(engine::WeakRef<engine::UIView>(&view),
                             engine::WeakRef<ViewManagerBase>(manager));
    manager->OnEnableInit();
}

void GeneralUIViewManager::OnUIViewHide(engine::UIView& view) {
    const auto found = std::find_if(activeViews.begin(), activeViews.end(),
                                    [&](const ViewPair& pair) { return pair.first.get() == &view; });
    if (found == activeViews.end()) {
        return;
    }
    // The manager has to be read before the erase, which invalidates the iterator.
    ViewManagerBase* manager = found->second.get();
    activeViews.erase(found);
    if (manager == nullptr) {
        engine::Debug::LogError(view.gameObject()->name + MissingManagerWarning);
        return;
    }
    // The manager leaves the tick lists before OnDisableInit, so later frames no longer tick it.
    Forget(manager);
    manager->OnDisableInit();
}

void GeneralUIViewManager::Forget(ViewManagerBase* manager) {
    Remove(updateInits, manager);
    Remove(lateUpdateInits, manager);
}

void GeneralUIViewManager::EventManager_OnSetViewCanveses(bool isEnabled) {
    // True means a covering popup closed, false that one opened. With two popups the count goes 0,
    // 1, 2, 1, 0: views hide on the first step to 1 and show again on the return to 0, while the
    // steps between play nothing.
    hideCount += isEnabled ? -1 : 1;
    // A covering popup that closes without having opened leaves the count at zero.
    hideCount = std::max(hideCount, 0);
    for (const auto& pair : activeViews) {
        ViewManagerBase* manager = pair.second.get();
        engine::UIView* view = pair.first.get();
        if (manager == nullptr || view == nullptr || manager->DontEffectByPopups()) {
            continue;
        }
        if (isEnabled && hideCount == 0) {
            view->PlayShowAnimation();
        } else if (!isEnabled && hideCount == 1) {
            view->PlayHideAnimation();
        }
    }
}

void GeneralUIViewManager::Update() {
    // The loop runs over a copy because UpdateInit may show or hide views and so change
    // updateInits. A manager destroyed during the pass gives null, which the cast passes on, and
    // is skipped; one added during the pass gets its first tick next frame.
    const auto ticking = updateInits;
    for (const auto& entry : ticking) {
        if (auto* update = dynamic_cast<Interface::IUpdateInit*>(entry.get())) {
            update->UpdateInit(engine::Time::deltaTime);
        }
    }
}

void GeneralUIViewManager::LateUpdate() {
    const auto ticking = lateUpdateInits;
    for (const auto& entry : ticking) {
        if (auto* late = dynamic_cast<Interface::ILateUpdateInit*>(entry.get())) {
            late->LateUpdateInit(engine::Time::deltaTime);
        }
    }
}

} // namespace Zentavo::UI
