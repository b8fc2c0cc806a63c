#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <vector>

namespace Zentavo::StoreSystem {
class StoreItem;
}

namespace Zentavo::UI {

class StoreItemBuyButton;
class StoreItemExtendedUI;

// The card of one store offer: its buy button pays the offer's price and then gives its rewards.
class StoreItemUI : public ElementBase {
public:
    std::vector<engine::WeakRef<StoreItemExtendedUI>> extendedUIs;
    engine::WeakRef<StoreItemBuyButton> storeItemBuyButton;

    StoreItemUI() = default;
    StoreItemUI(const StoreItemUI& other)
        : ElementBase(other), extendedUIs(other.extendedUIs), storeItemBuyButton(other.storeItemBuyButton) {}

    // index: the card's place in its list from 1; 0 for a card that sets itself up.
    virtual void Init(StoreSystem::StoreItem* item, int index);
    void OnEnableInit() override;
    void OnDisableInit() override;

    StoreItemBuyButton* GetStoreItemBuyButton() const { return storeItemBuyButton.get(); }
    StoreSystem::StoreItem* GetStoreItem() const { return storeItem; }
    int Index() const { return _index; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

    StoreSystem::StoreItem* storeItem = nullptr;
    int _index = 0;
};

} // namespace Zentavo::UI
