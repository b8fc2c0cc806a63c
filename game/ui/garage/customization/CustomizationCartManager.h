#pragma once

#include "engine/core/WeakRef.h"
#include "game/economy/currency/Currency.h"
#include "game/shell/ui/ElementBase.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Zentavo::CarSystem {
class CustomizationItem;
}

namespace Zentavo::UI {

class CurrencyButtonController;
class CustomizationCartItemController;
class LayoutHelperManager;
class PriceUI;

// The locked items the player tried on, one per kind, with their total price; the buy button pays
// them all at once through the spend path and then unlocks, keeps and shows them on the car.
class CustomizationCartManager final : public ElementBase {
public:
    engine::WeakRef<engine::GameObject> cartItemToInstantiate;
    engine::WeakRef<engine::Transform> cartItemParentTransform;
    engine::WeakRef<PriceUI> cashPriceUI;
    engine::WeakRef<PriceUI> goldPriceUI;
    // Every other currency of the lines (tickets, fuel), so that nothing is charged unseen.
    engine::WeakRef<engine::Text> otherPricesText;
    engine::WeakRef<engine::GameObject> purchaseButton;
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    // The cart's panel, shown only while it has lines.
    engine::WeakRef<engine::GameObject> canvas;

    CustomizationCartManager();
    CustomizationCartManager(const CustomizationCartManager& other);
    ~CustomizationCartManager() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void OnTryToAddCustomizationItemToCart(CarSystem::CustomizationItem* item, bool isThisItemSavedItem);
    void PurchaseCartItems();
    void EmptyCart();

    bool IsCartEmpty() const { return cartItemList.empty(); }
    const std::vector<CustomizationCartItemController*>& CartItems() const { return cartItemList; }
    double TotalCashAmount() const { return totalCashAmount; }
    double TotalGoldAmount() const { return totalGoldAmount; }
    // The shown total of every currency other than cash and gold, e.g. "5 TICKET"; empty for none.
    std::string OtherTotalsText() const;
    // The lines' prices, one per line, in cart order.
    StoreSystem::CurrencyList LinePrices() const;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void RemoveLine(CustomizationCartItemController& line);
    void OnPurchased(const std::vector<CarSystem::CustomizationItem*>& items);
    void Refresh();

    std::vector<CustomizationCartItemController*> cartItemList;
    double totalCashAmount = 0.0;
    double totalGoldAmount = 0.0;
    std::unique_ptr<CurrencyButtonController> purchaseController;
};

} // namespace Zentavo::UI
