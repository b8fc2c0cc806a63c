/*
 * Keeps a list of pooled cart lines in step with the items the player tries on and sells them in
 * one payment. The try-on event replaces or drops the line of the item's type, and each change to
 * the list ends in Refresh, which works out totals and visibility afresh. PurchaseCartItems hands
 * the prices to the spend controller, whose callback leads to OnPurchased, where the items are
 * unlocked and saved and the cart is emptied. The event is listened to between OnEnableInit and
 * OnDisableInit.
 */
#include "game/ui/garage/customization/CustomizationCartManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/customization/CustomizationGroup.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/ElementPool.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/customization/CustomizationCartItemController.h"
#include "game/ui/garage/spend/CurrencyButtonController.h"
#include "game/ui/garage/spend/PriceUI.h"

#include <map>

namespace Zentavo::UI {

CustomizationCartManager::CustomizationCartManager() = default;

// Lines, totals and the spend controller are not copied; a clone starts with an empty list and
// gets a controller of its own in FirstInit.
CustomizationCartManager::CustomizationCartManager(const CustomizationCartManager& other)
    : ElementBase(other), cartItemToInstantiate(other.cartItemToInstantiate),
      cartItemParentTransform(other.cartItemParentTransform), cashPriceUI(other.cashPriceUI),
      goldPriceUI(other.goldPriceUI), otherPricesText(other.otherPricesText),
      purchaseButton(other.purchaseButton), layoutHelperManager(other.layoutHelperManager),
      canvas(other.canvas) {}

// Defined here because destroying the unique_ptr member needs the complete
// CurrencyButtonController, which the header just forward-declares.
CustomizationCartManager::~CustomizationCartManager() = default;

void CustomizationCartManager::FirstInit() {
    ElementBase::FirstInit();
    purchaseController = std::make_unique<CurrencyButtonController>();
    if (engine::GameObject* buy = purchaseButton.get()) {
        if (auto* button = buy->GetComponent<engine::Button>()) {
            button->onClick.Subscribe(this, &CustomizationCartManager::PurchaseCartItems);
        }
    }
    if (engine::GameObject* panel = canvas.get()) {
        panel->SetActive(false);
    }
}

void CustomizationCartManager::OnEnableInit() {
    ElementBase::OnEnableInit();
    EventManager::OnTryToAddCustomizationItemToCart.Subscribe(
        this, &CustomizationCartManager::OnTryToAddCustomizationItemToCart);
    // Starts each visit without lines and lets Refresh reset the totals and hide the panel.
    EmptyCart();
}

void CustomizationCartManager::OnDisableInit() {
    ElementBase::OnDisableInit();
    EventManager::OnTryToAddCustomizationItemToCart.Unsubscribe(
        this, &CustomizationCartManager::OnTryToAddCustomizationItemToCart);
    EmptyCart();
}

void CustomizationCartManager::EmptyCart() {
    for (CustomizationCartItemController* line : cartItemList) {
        // Lines go back to the pool. The list holds bare pointers to them, so it is cleared before
        // anything reads it again.
        ElementPool::Despawn(*line->gameObject());
    }
    cartItemList.clear();
    Refresh();
}

// Keeps at most one line per customization type. With rim A in the cart, trying on locked rim B
// removes A's line and appends B's; going back to the saved rim removes A's line and adds nothing.
void CustomizationCartManager::OnTryToAddCustomizationItemToCart(CarSystem::CustomizationItem* item,
                                                                 bool isThisItemSavedItem) {
    if (item == nullptr || item->GetCustomizationItemProperties() == nullptr) {
        return;
    }
    const Common::CustomizationType type = item->GetCustomizationItemProperties()->CustomizationType();
    for (CustomizationCartItemController* line : cartItemList) {
        const CarSystem::CustomizationItem* inCart = line->CustomizationItem();
        if (inCart != nullptr && inCart->GetCustomizationItemProperties() != nullptr &&
            inCart->GetCustomizationItemProperties()->CustomizationType() == type) {
            RemoveLine(*line);
            // RemoveLine erases from the list being walked, which invalidates the loop's
            // iterators, so the loop has to stop here.
            break;
        }
    }
    const std::shared_ptr<StoreSystem::Currency> price = item->Price();
    const engine::GameObject* prototype = cartItemToInstantiate.get();
    // A line is opened just for an item that is not the saved one, is still locked and has a price
    // in a local currency. For the rest, removing the old line above is the whole effect.
    if (!isThisItemSavedItem && !item->IsUnlocked() && price != nullptr &&
        price->CurrencyCategory() == Common::CurrencyCategory::LocalCurrency && prototype != nullptr) {
        engine::GameObject* copy = ElementPool::Spawn(*prototype, cartItemParentTransform.get());
        if (auto* line = copy != nullptr ? copy->GetComponent<CustomizationCartItemController>() : nullptr) {
            // The callback captures this cart; the line calls it from its delete button.
            line->Init(*item, [this](CustomizationCartItemController& removed) { RemoveLine(removed); });
            cartItemList.push_back(line);
        }
    }
    Refresh();
}

void CustomizationCartManager::RemoveLine(CustomizationCartItemController& line) {
    // The line is looked up by address, so a second removal of the same line finds nothing and
    // changes nothing.
    const auto found = std::find(cartItemList.begin(), cartItemList.end(), &line);
    if (found == cartItemList.end()) {
        // Already out of the cart (its kind's chosen item was put back first).
        return;
    }
    cartItemList.erase(found);
    ElementPool::Despawn(*line.gameObject());
    Refresh();
}

// A line whose item pointer is null adds no price. PurchaseCartItems charges this same list, so
// the totals shown and the sum paid come from one source.
StoreSystem::CurrencyList CustomizationCartManager::LinePrices() const {
    StoreSystem::CurrencyList prices;
    for (const CustomizationCartItemController* line : cartItemList) {
        if (const CarSystem::CustomizationItem* item = line->CustomizationItem()) {
            prices.push_back(item->Price());
        }
    }
    return prices;
}

void CustomizationCartManager::Refresh() {
    totalCashAmount = 0.0;
    totalGoldAmount = 0.0;
    // Keyed by currency type, so the text below lists the currencies in enum order, whatever the
    // order of the lines.
    std::map<Common::LocalCurrencyType, std::pair<double, std::string>> others;
    for (const auto& price : LinePrices()) {
        // A null price and a price that is not a local currency both give null here and are left
        // out of the totals.
        const auto* local = dynamic_cast<const StoreSystem::LocalCurrencyBase*>(price.get());
        if (local == nullptr) {
            continue;
        }
        switch (local->LocalCurrencyType()) {
        case Common::LocalCurrencyType::CASH:
            totalCashAmount += local->Price();
            break;
        case Common::LocalCurrencyType::GOLD:
            totalGoldAmount += local->Price();
            break;
        default:
            // The first access creates the entry with a total of 0, so two lines priced 2 and 3 in
            // the same currency end as one total of 5.
            others[local->LocalCurrencyType()].first += local->Price();
            others[local->LocalCurrencyType()].second = local->CurrencyCode();
            break;
        }
    }
    if (PriceUI* gold = goldPriceUI.get()) {
        gold->Init(totalGoldAmount);
    }
    if (PriceUI* cash = cashPriceUI.get()) {
        cash->Init(totalCashAmount);
    }
    if (engine::Text* other = otherPricesText.get()) {
        std::string text;
        for (const auto& [type, total] : others) {
            (void)type;
            // The gap goes in before each entry but the first, so the text has no leading or
            // trailing spaces.
            if (!text.empty()) {
                text += "  ";
            }
            text += Common::CurrencyStringConverter::ToCurrency(total.first);
            text += ' ';
            text += total.second;
        }
        other->SetText(text);
        other->gameObject()->SetActive(!text.empty());
    }
    if (engine::GameObject* buy = purchaseButton.get()) {
        buy->SetActive(!cartItemList.empty());
    }
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    if (engine::GameObject* panel = canvas.get()) {
        // Hides the panel and not the object this manager sits on, as its event subscription has
        // to outlive an empty cart.
        panel->SetActive(!cartItemList.empty());
    }
}

// Reads back what the last Refresh wrote to the widget; without a widget the result is empty.
std::string CustomizationCartManager::OtherTotalsText() const {
    const engine::Text* other = otherPricesText.get();
    return other != nullptr ? other->text() : std::string();
}

void CustomizationCartManager::PurchaseCartItems() {
    if (cartItemList.empty() || purchaseController == nullptr) {
        return;
    }
    // The items are copied now because the spend may finish later, after a pop-up. OnPurchased
    // then gets the items that were in the cart at the click, even if the lines have changed
    // since.
    std::vector<CarSystem::CustomizationItem*> items;
    for (const CustomizationCartItemController* line : cartItemList) {
        items.push_back(line->CustomizationItem());
    }
    purchaseController->Init(LinePrices(), {});
    // The callback may outlive the cart, so it holds a weak reference and does not touch a cart
    // that is gone.
    const engine::WeakRef<CustomizationCartManager> self(this);
    purchaseController->SpendOrShowCurrencyPopUp([self, items] {
        if (CustomizationCartManager* cart = self.get()) {
            cart->OnPurchased(items);
        }
    });
}

// Walks its own list of items, so listeners that add or remove cart lines during the loop do not
// disturb it. Without an active car the items are still unlocked, but no saved ID is written.
void CustomizationCartManager::OnPurchased(const std::vector<CarSystem::CustomizationItem*>& items) {
    CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = cars != nullptr ? cars->ActiveCarDatabase() : nullptr;
    for (CarSystem::CustomizationItem* item : items) {
        if (item == nullptr || item->GetCustomizationItemProperties() == nullptr) {
            continue;
        }
        const Common::CustomizationType type = item->GetCustomizationItemProperties()->CustomizationType();
        // Paid for: owned and chosen, whichever tab is still listening.
        item->SetLockStatus(Common::LockStatus::Unlocked);
        if (car != nullptr) {
            auto& groups = car->CustomizationGroups();
            if (const auto group = groups.find(type); group != groups.end()) {
                group->second.SetSavedItemId(item->IDText());
            }
        }
        // Sent after the unlock and the saved ID, so that listeners find the item already owned
        // and chosen.
        EventManager::SetCustomizationItemToSavedItemFromPurchase(item);
        CarSystem::EventManager::CustomizationItemBuy(car, item);
        if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
            analytics->LogCustomizePart(type, item->IDText());
        }
    }
    if (cars != nullptr) {
        // Saving is requested once after the loop, when every item has its new state.
        cars->SaveAtEndOfTheFrame();
    }
    Common::GlobalVariablesHolder_SO::Instance().SaveAtEndOfTheFrame();
    EmptyCart();
}

void CustomizationCartManager::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    map.Remap(cartItemToInstantiate);
    map.Remap(cartItemParentTransform);
    map.Remap(cashPriceUI);
    map.Remap(goldPriceUI);
    map.Remap(otherPricesText);
    map.Remap(purchaseButton);
    map.Remap(layoutHelperManager);
    map.Remap(canvas);
}

} // namespace Zentavo::UI
