#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/collections/PriorityQueue.h"
#include "game/shell/ui/PopUpReference.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Zentavo::UI {

using PopUpQueue = Common::PriorityQueue<std::shared_ptr<PopUpReference>>;

// Opens every popup of the game. A popup opened at once is shown straight away and destroyed
// after its hide; queued popups are shown one at a time, the lowest priority number first and,
// within a priority, the newest. A queued popup that a newer or higher one displaces is hidden
// "by the queue" and keeps its instance, to be shown again when its turn comes back.
//   - While a tutorial runs, automatic popups wait.
//   - In the main menu, at most one not-yet-shown main-menu-only popup above priority 100 is shown
//     per stay (the counter resets when the main menu becomes ready to play); in other scenes
//     main-menu-only popups wait for the main menu.
//   - A reported exception queues one information popup whose close reloads the game; further
//     reports while it waits, or while the game reloads, add nothing.
//   - Each notice for the player (engine PlayerNotices) is queued once as an information popup.
//   - Whatever a store purchase gave is shown by the reward popups, one per result with cards.
// Engine-driven: it serves the UI hub's popup requests while enabled; queued and open popups with
// per-frame work are ticked on unscaled time.
class PopUpManager final : public engine::MonoBehaviour {
public:
    static constexpr int MainMenuQueuePopupPriorityToShowAlways = 100;

    const PopUpQueue& queue() const { return popUpQueue; }
    const std::vector<std::shared_ptr<PopUpReference>>& uiAllActivePopups() const { return allActive; }
    std::shared_ptr<PopUpReference> currentQueuePopUp() const { return current; }
    int mainMenuShowCounter() const { return showCounter; }

    std::shared_ptr<PopUpReference> OnOpenPopUp(const std::string& name, const std::any& data);
    std::shared_ptr<PopUpReference> OnAddPopUpToQueue(const std::string& name, const std::any& data,
                                                      bool isAuto, bool mainMenuQueue, int priority,
                                                      bool onlyOnce);
    void OnHideOrRemoveFromQueue(const std::shared_ptr<PopUpReference>& reference);
    bool OnHasCurrentPopUp() const;
    void OnSceneReadyToPlay();
    void OnTutorialActiveStateChanged(bool isActive);
    void OnExceptionOccurred(const std::string& message);
    void OnStoreItemBuyed(StoreSystem::StoreItem* item,
                          const StoreSystem::EventManager::RewardResults& results);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowNewPlayerNotices();

    std::shared_ptr<PopUpReference> MakeReference(const std::string& name, const std::any& data,
                                                  bool isOnQueue, int priority, bool isAuto,
                                                  bool mainMenuOnly);
    std::shared_ptr<PopUpReference> GetHighestPriorityPopUp() const;
    bool ShouldShowMainMenuOnlyPopUp(const PopUpReference& reference);
    void ShowLastPopUpInQueue();
    void OnPopUpEnable(const std::shared_ptr<PopUpReference>& reference);
    void Show(const std::shared_ptr<PopUpReference>& reference);
    void OnShowFinished(const std::shared_ptr<PopUpReference>& reference);
    void OnHideStart(const std::shared_ptr<PopUpReference>& reference);
    void OnHideFinished(const std::shared_ptr<PopUpReference>& reference);
    void RemoveFromQueue(const std::shared_ptr<PopUpReference>& reference);
    static bool IsMainMenu();

    PopUpQueue popUpQueue;
    std::vector<std::shared_ptr<PopUpReference>> allActive;
    std::shared_ptr<PopUpReference> current;
    std::shared_ptr<PopUpReference> pendingExceptionPopUp;
    bool isTutorialActive = false;
    int showCounter = 0;
    // Notices already queued, for the whole run: a reload makes a new manager.
    static inline std::size_t noticesShown = 0;
};

} // namespace Zentavo::UI
