/*
 * Opens popups, either directly or through a priority queue that has one current popup at a time.
 * Each PopUpReference carries callbacks into OnShowFinished, OnHideStart and OnHideFinished, and
 * these move the queue on: when the current popup starts to hide, it is removed and the next is
 * chosen. A more urgent arrival replaces the current popup, which stays queued. Tutorial state,
 * the main menu and showCounter limit what may be chosen. Update ticks the popups in allActive and
 * turns new player notices into popups.
 */
#include "game/shell/ui/PopUpManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/OnGameLoadedPrefabInstantiater.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/InfoPopUpData.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/rewards/UIRewardHandlerHelper.h"

#include <algorithm>

namespace Zentavo::UI {

void PopUpManager::OnEnable() {
    isTutorialActive = false;
    EventManager::OnOpenPopUp.Subscribe(this, &PopUpManager::OnOpenPopUp);
    EventManager::OnAddPopUpToQueue.Subscribe(this, &PopUpManager::OnAddPopUpToQueue);
    EventManager::OnHideOrRemoveFromQueue.Subscribe(this, &PopUpManager::OnHideOrRemoveFromQueue);
    Common::EventManager::OnHasCurrentPopUp.Subscribe(this, &PopUpManager::OnHasCurrentPopUp);
    Common::EventManager::OnSceneReadyToPlay.Subscribe(this, &PopUpManager::OnSceneReadyToPlay);
    Common::EventManager::OnExceptionOccurred.Subscribe(this, &PopUpManager::OnExceptionOccurred);
    Tutorial::TutorialManager::OnTutorialActiveStateChanged.Subscribe(
        this, &PopUpManager::OnTutorialActiveStateChanged);
    StoreSystem::EventManager::OnStoreItemBuyed.Subscribe(this, &PopUpManager::OnStoreItemBuyed);
}

void PopUpManager::OnDisable() {
    EventManager::OnOpenPopUp.Unsubscribe(this, &PopUpManager::OnOpenPopUp);
    EventManager::OnAddPopUpToQueue.Unsubscribe(this, &PopUpManager::OnAddPopUpToQueue);
    EventManager::OnHideOrRemoveFromQueue.Unsubscribe(this, &PopUpManager::OnHideOrRemoveFromQueue);
    Common::EventManager::OnHasCurrentPopUp.Unsubscribe(this, &PopUpManager::OnHasCurrentPopUp);
    Common::EventManager::OnSceneReadyToPlay.Unsubscribe(this, &PopUpManager::OnSceneReadyToPlay);
    Common::EventManager::OnExceptionOccurred.Unsubscribe(this, &PopUpManager::OnExceptionOccurred);
    Tutorial::TutorialManager::OnTutorialActiveStateChanged.Unsubscribe(
        this, &PopUpManager::OnTutorialActiveStateChanged);
    StoreSystem::EventManager::OnStoreItemBuyed.Unsubscribe(this, &PopUpManager::OnStoreItemBuyed);
}

void PopUpManager::OnStoreItemBuyed(StoreSystem::StoreItem*,
                                    const StoreSystem::EventManager::RewardResults& results) {
    UIRewardHandlerHelper::ShowReward(results);
}

bool PopUpManager::IsMainMenu() {
    return Common::GlobalVariablesHolder_SO::Instance().IsMainMenuScene;
}

std::shared_ptr<PopUpReference> PopUpManager::MakeReference(const std::string& name, const std::any& data,
                                                            bool isOnQueue, int priority, bool isAuto,
                                                            bool mainMenuOnly) {
    // The callbacks hold the manager weakly, so a reference that outlives it calls nothing.
    const engine::WeakRef<PopUpManager> self(this);
    const auto bind = [self](void (PopUpManager::*step)(const std::shared_ptr<PopUpReference>&)) {
        return [self, step](const std::shared_ptr<PopUpReference>& reference) {
            if (PopUpManager* manager = self.get()) {
                (manager->*step)(reference);
            }
        };
    };
    return std::make_shared<PopUpReference>(
        name, data, isOnQueue, priority, isAuto, mainMenuOnly, bind(&PopUpManager::OnShowFinished),
        bind(&PopUpManager::OnHideStart), bind(&PopUpManager::OnHideFinished));
}

void PopUpManager::OnPopUpEnable(const std::shared_ptr<PopUpReference>& reference) {
    reference->OnEnableInit();
    // A queued popup can be shown more than once; listing it a single time keeps Update from
    // ticking it twice in a frame.
    if (std::find(allActive.begin(), allActive.end(), reference) == allActive.end()) {
        allActive.push_back(reference);
    }
}

void PopUpManager::Show(const std::shared_ptr<PopUpReference>& reference) {
    // Enabling comes first, and UiPopup is read only afterwards.
    OnPopUpEnable(reference);
    if (engine::UIPopup* popup = reference->UiPopup.get()) {
        popup->Show();
    }
}

std::shared_ptr<PopUpReference> PopUpManager::OnOpenPopUp(const std::string& name, const std::any& data) {
    // Not on the queue: such a popup does not become current, and OnHideStart leaves the queue
    // alone when it closes.
    auto reference = MakeReference(name, data, false, 0, false, false);
    Show(reference);
    return reference;
}

std::shared_ptr<PopUpReference> PopUpManager::GetHighestPriorityPopUp() const {
    std::vector<std::shared_ptr<PopUpReference>> listed;
    for (const auto& entry : popUpQueue.GetValues()) {
        // During a tutorial automatic popups are passed over but stay queued, so they can be
        // chosen once it ends.
        if (isTutorialActive && entry.value->IsAutoPopUp) {
            continue;
        }
        listed.push_back(entry.value);
    }
    if (listed.empty()) {
        return nullptr;
    }
    if (IsMainMenu()) {
        // In the main menu, a counter of zero allows whatever comes first. After that, a
        // main-menu-only popup qualifies only if it already exists or its priority number is at or
        // below the always-show limit. Each loop returns its first match, so the order of
        // GetValues decides.
        if (showCounter <= 0) {
            return listed.front();
        }
        for (const auto& reference : listed) {
            if (!reference->IsMainMenuOnlyPopUp || reference->IsInstantiated() ||
                reference->Priority <= MainMenuQueuePopupPriorityToShowAlways) {
                return reference;
            }
        }
        return nullptr;
    }
    // Outside the main menu, main-menu-only popups wait in the queue.
    for (const auto& reference : listed) {
        if (!reference->IsMainMenuOnlyPopUp) {
            return reference;
        }
    }
    return nullptr;
}

bool PopUpManager::ShouldShowMainMenuOnlyPopUp(const PopUpReference& reference) {
    if (!reference.IsMainMenuOnlyPopUp || reference.Priority <= MainMenuQueuePopupPriorityToShowAlways ||
        reference.IsInstantiated()) {
        return true;
    }
    if (showCounter > 0) {
        return false;
    }
    // This check has a side effect: it uses up the allowance, so call it only when a true result
    // leads to showing the popup. From 0, the first limited popup raises the counter to 1 and
    // shows; the next new one is refused until OnSceneReadyToPlay resets it.
    ++showCounter;
    return true;
}

void PopUpManager::ShowLastPopUpInQueue() {
    auto next = GetHighestPriorityPopUp();
    if (next && ShouldShowMainMenuOnlyPopUp(*next)) {
        current = next;
        Show(next);
    }
}

std::shared_ptr<PopUpReference> PopUpManager::OnAddPopUpToQueue(const std::string& name, const std::any& data,
                                                                bool isAuto, bool mainMenuQueue, int priority,
                                                                bool onlyOnce) {
    // With onlyOnce, a queued popup of the same name is returned as it is; the new data and
    // priority are ignored.
    if (onlyOnce) {
        for (const auto& entry : popUpQueue.GetValues()) {
            if (entry.value->PopUpName == name) {
                return entry.value;
            }
        }
    }
    auto reference = MakeReference(name, data, true, priority, isAuto, mainMenuQueue);
    popUpQueue.Enqueue(reference, priority);
    auto highest = GetHighestPriorityPopUp();
    // The new popup simply stays queued if nothing may be shown, the current popup still ranks
    // first, or the main menu allowance is used up.
    if (!highest || highest == current || !ShouldShowMainMenuOnlyPopUp(*highest)) {
        return reference;
    }
    auto previous = current;
    // The current popup must change before the old one hides. OnHideStart then sees that the old
    // one is no longer current and was hidden by the queue, and keeps it queued to come back
    // later. In the opposite order it would be removed and marked for destruction.
    current = highest;
    Show(highest);
    if (previous) {
        if (engine::UIPopup* popup = previous->UiPopup.get()) {
            popup->Hide(true);
        }
    }
    return reference;
}

void PopUpManager::RemoveFromQueue(const std::shared_ptr<PopUpReference>& reference) {
    if (!popUpQueue.IsEmpty()) {
        popUpQueue.Remove(reference);
    }
    // Once the exception popup has left the queue, a later exception may open a new one.
    if (pendingExceptionPopUp == reference) {
        pendingExceptionPopUp.reset();
    }
}

void PopUpManager::OnHideStart(const std::shared_ptr<PopUpReference>& reference) {
    reference->OnDisableInit();
    if (!reference->IsOnQueue) {
        return;
    }
    engine::UIPopup* popup = reference->UiPopup.get();
    if (reference == current) {
        if (popup != nullptr) {
            // The mark is set at the start of the hide because OnHideFinished reads it to decide
            // whether OnDestroyInit runs.
            popup->destroyAfterHide = true;
        }
        // The closing popup must leave the queue before the next is chosen, or it could be picked
        // again.
        RemoveFromQueue(reference);
        current.reset();
        ShowLastPopUpInQueue();
        return;
    }
    // A popup that is not current lands here. If the queue hid it, it keeps its entry and its
    // object; if it was closed in any other way, it is removed for good.
    if (popup != nullptr && !popup->hiddenByQueue()) {
        popup->destroyAfterHide = true;
        RemoveFromQueue(reference);
    }
}

void PopUpManager::OnShowFinished(const std::shared_ptr<PopUpReference>& reference) {
    reference->OnEnableInitAfterShow();
}

void PopUpManager::OnHideFinished(const std::shared_ptr<PopUpReference>& reference) {
    reference->OnDisableInitAfterHide();
    const engine::UIPopup* popup = reference->UiPopup.get();
    // A popup hidden by the queue is not marked, so it skips OnDestroyInit and can be shown again.
    if (popup != nullptr && popup->destroyAfterHide) {
        reference->OnDestroyInit();
    }
    allActive.erase(std::remove(allActive.begin(), allActive.end(), reference), allActive.end());
}

void PopUpManager::OnHideOrRemoveFromQueue(const std::shared_ptr<PopUpReference>& reference) {
    if (!reference) {
        return;
    }
    engine::UIPopup* popup = reference->UiPopup.get();
    // A visible popup goes through the normal hide, where OnHideStart does the removal. One that
    // is not visible has no hide to wait for, so its entry and object are dealt with directly
    // below; if it has no object yet, leaving the queue is enough.
    if (popup != nullptr && popup->IsVisible()) {
        popup->Hide(false);
        return;
    }
    RemoveFromQueue(reference);
    if (popup == nullptr) {
        return;
    }
    if (popup->destroyAfterHide) {
        reference->OnDestroyInit();
    }
    engine::Object::Destroy(popup->gameObject());
}

bool PopUpManager::OnHasCurrentPopUp() const {
    // Asks about any visible popup rather than current, so those opened outside the queue count
    // too.
    return engine::UIPopup::AnyVisible();
}

void PopUpManager::OnSceneReadyToPlay() {
    // The allowance is renewed only on reaching the main menu with no current popup; otherwise the
    // queue moves on when that popup closes.
    if (IsMainMenu() && !current) {
        showCounter = 0;
        ShowLastPopUpInQueue();
    }
}

void PopUpManager::OnTutorialActiveStateChanged(bool isActive) {
    isTutorialActive = isActive;
    // The end of a tutorial makes automatic popups eligible again, so the queue is tried at once
    // unless a popup is already current.
    if (!isActive && !current) {
        ShowLastPopUpInQueue();
    }
}

void PopUpManager::OnExceptionOccurred(const std::string& message) {
    // One exception popup at a time: further messages are dropped while it is pending, as are
    // those raised during a reload.
    if (pendingExceptionPopUp || Managers::OnGameLoadedPrefabInstantiater::IsReloading()) {
        return;
    }
    // The reload is the popup's closing action, so it runs after the player has dismissed the
    // message.
    InfoPopUpData data{message, [] { Managers::ReferenceManager_Global::ReloadGame(); }};
    pendingExceptionPopUp =
        OnAddPopUpToQueue(std::string(Helper::PopUpNameStrings::InfoPopUp), std::any(std::move(data)), false,
                          false, MainMenuQueuePopupPriorityToShowAlways, false);
}

void PopUpManager::ShowNewPlayerNotices() {
    // Notices may be posted from any thread; they are read here, on the main thread.
    const std::vector<std::string> notices = engine::PlayerNotices::All();
    // A list shorter than the count already shown must have been reset, so reading starts over.
    // With 5 shown and 2 now listed, the count returns to 0 and both are shown.
    if (notices.size() < noticesShown) {
        noticesShown = 0;
    }
    for (; noticesShown < notices.size(); ++noticesShown) {
        EventManager::ShowInfoPopUp(notices[noticesShown], false);
    }
}

void PopUpManager::Update() {
    ShowNewPlayerNotices();
    // The copy lets UpdateInit open or close popups without disturbing the loop, and its shared
    // pointers keep each reference alive until the pass ends.
    const auto active = allActive;
    for (const auto& reference : active) {
        if (auto* update = dynamic_cast<Interface::IUpdateInit*>(reference->popUpBase.get())) {
            // Unscaled time keeps popups running while the game's time scale is zero.
            update->UpdateInit(engine::Time::unscaledDeltaTime);
        }
    }
}

} // namespace Zentavo::UI
