/*
 * Holds the offer a store front sells and leaves the set-up and the reaction to the buy button to
 * the derived fronts.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::Common {
class ReferenceManager_Base;
}

namespace Zentavo::StoreSystem {

class StoreItem;

// The base of a store front that sells one offer.
class StoreFrontController_Base : public engine::MonoBehaviour {
public:
    // Borrowed: nothing here frees it, and it is null until set, so callers of GetStoreItem must
    // expect null.
    StoreItem* storeItem = nullptr;

    StoreSystem::StoreItem* GetStoreItem() const { return storeItem; }

    virtual void OnBuyButtonClicked() = 0;
    virtual void InitAwake(Common::ReferenceManager_Base* referenceManager) = 0;

protected:
    StoreFrontController_Base() = default;
    StoreFrontController_Base(const StoreFrontController_Base&) = default;
};

} // namespace Zentavo::StoreSystem
