#pragma once

#include "game/economy/store/StoreEventManager.h"
#include "game/shell/ui/LocalCurrencyNotAvailablePopupData.h"
#include "game/shell/ui/PopUpBase.h"

#include <string>

namespace engine {
class Text;
}

namespace Zentavo::UI {

class BetterLocalCurrencyStoreItemLister;

// Tells the player which currency is short and offers up to three store items that would cover
// the price; buying one of them closes the popup.
class LocalCurrencyNotAvailablePopup : public PopUpBaseWithData<LocalCurrencyNotAvailablePopupData> {
public:
    static constexpr int OfferLimit = 3;

    engine::WeakRef<BetterLocalCurrencyStoreItemLister> betterLocalCurrencyStoreItemLister;
    engine::WeakRef<engine::Text> headerText;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // "Not enough ..." naming the currency that is short.
    static std::string HeaderFor(Common::LocalCurrencyType type);

    LocalCurrencyNotAvailablePopup() = default;
    LocalCurrencyNotAvailablePopup(const LocalCurrencyNotAvailablePopup&) = default;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnStoreItemBuyed(StoreSystem::StoreItem* item,
                          const StoreSystem::EventManager::RewardResults& results);
};

} // namespace Zentavo::UI
