#pragma once

#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/ui/garage/store/FreeRewardsStoreItemUI.h"
#include "game/ui/garage/store/StoreItemLister.h"

#include <memory>

namespace engine {
class RectTransform;
}

namespace Zentavo::Common {
class UnbiasedTimerController;
class UnbiasedTimerObject;
} // namespace Zentavo::Common

namespace Zentavo::UI {

class UnbiasedTimerNewUI;

// The free-rewards ladder: free offers taken one after the other with the one claim button, which
// moves along to the offer to take; after the last one every step shows taken and the ladder rests
// for four hours, then starts again at the first. Where the player stands is saved with the store.
class FreeRewardsStoreItemLister final : public StoreItemLister, public Interface::IUpdateInit {
public:
    static constexpr int TimerInSeconds = 14400;
    static constexpr const char* TimerSaveName = "FREEREWARDS_STORE";

    engine::WeakRef<engine::RectTransform> buyButtonMover;
    // The ladder, in order.
    std::vector<StoreSystem::StoreItem*> ladderStoreItems;
    engine::WeakRef<UnbiasedTimerNewUI> unbiasedTimerUIFreeRewardsStore;

    FreeRewardsStoreItemLister();
    FreeRewardsStoreItemLister(const FreeRewardsStoreItemLister& other);
    ~FreeRewardsStoreItemLister() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    void OnBuyButtonClick();

    const std::vector<engine::WeakRef<FreeRewardsStoreItemUI>>& FreeRewardsStoreItemUIs() const {
        return freeRewardsStoreItemUIs;
    }

protected:
    std::vector<StoreSystem::StoreItem*> GetStoreItems() override { return ladderStoreItems; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetStates();
    void OnStoreItemBuyed(StoreSystem::StoreItem* item,
                          const StoreSystem::EventManager::RewardResults& results);
    bool OnTimerFinished(Common::UnbiasedTimerObject& timer);

    std::unique_ptr<Common::UnbiasedTimerController> unbiasedTimerController;
    std::vector<engine::WeakRef<FreeRewardsStoreItemUI>> freeRewardsStoreItemUIs;
};

} // namespace Zentavo::UI
