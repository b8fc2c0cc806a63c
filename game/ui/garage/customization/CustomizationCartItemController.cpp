/*
 * Fills one cart line from a customization item and handles its delete button. Init keeps a
 * pointer to the item and a callback from the owning cart, then sets price, icon and name. A
 * deletion goes out twice, first as a UI event and then through that callback, so the cart has to
 * accept a line it has already dropped.
 */
#include "game/ui/garage/customization/CustomizationCartItemController.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/spend/PriceUI.h"

#include <exception>

namespace Zentavo::UI {

// Just the widget references are copied; a clone has no item and no callback until Init runs on
// it.
CustomizationCartItemController::CustomizationCartItemController(const CustomizationCartItemController& other)
    : engine::MonoBehaviour(other), priceUI(other.priceUI), groupIconImage(other.groupIconImage),
      groupNameText(other.groupNameText), deleteButton(other.deleteButton) {}

void CustomizationCartItemController::Init(CarSystem::CustomizationItem& item,
                                           RemoveCallback removeCallback) {
    customizationItem = &item;
    RemoveCartItem = std::move(removeCallback);
    if (engine::Button* remove = deleteButton.get()) {
        // Lines are pooled and Init can run again on the same object, so the handler is taken off
        // first; otherwise one click would run it several times.
        remove->onClick.Unsubscribe(this, &CustomizationCartItemController::OnDeleteButtonClicked);
        remove->onClick.Subscribe(this, &CustomizationCartItemController::OnDeleteButtonClicked);
    }
    if (PriceUI* price = priceUI.get()) {
        price->Init(item.Price());
    }
    const Common::CustomizationItemInfo* info = CustomItemInfo();
    if (engine::Image* icon = groupIconImage.get()) {
        if (info != nullptr && !info->icon.empty()) {
            icon->SetSpriteName(info->icon);
        } else {
            // Clears whatever icon a reused line still shows from its previous item.
            icon->ClearSprite();
        }
    }
    if (engine::Text* name = groupNameText.get()) {
        name->SetText(info != nullptr ? info->LocalizedInfo() : item.IDText());
    }
}

const Common::CustomizationItemInfo* CustomizationCartItemController::CustomItemInfo() const {
    if (customizationItem == nullptr || customizationItem->GetCustomizationItemProperties() == nullptr) {
        return nullptr;
    }
    // An exception while fetching the table counts as no entry; Init then shows the item's ID and
    // no icon.
    try {
        const auto& table = Common::GlobalConstantsHolder_SO::Instance().CartItemsDict();
        const auto found =
            table.find(customizationItem->GetCustomizationItemProperties()->CustomizationType());
        return found != table.end() ? &found->second : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void CustomizationCartItemController::OnDeleteButtonClicked() {
    CarSystem::CustomizationItem* item = customizationItem;
    if (item == nullptr || item->GetCustomizationItemProperties() == nullptr) {
        return;
    }
    // Putting the chosen item back also takes this line out of the cart.
    EventManager::SetCustomizationItemToSavedItemByCustomizationType(
        item->GetCustomizationItemProperties()->CustomizationType());
    if (RemoveCartItem && customizationItem != nullptr) {
        RemoveCartItem(*this);
    }
    // With the item gone, a further click returns at the null check above until Init runs again.
    customizationItem = nullptr;
    if (engine::Image* icon = groupIconImage.get()) {
        icon->ClearSprite();
    }
}

// A widget reference added to this class belongs both here and in the copy constructor.
void CustomizationCartItemController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(priceUI);
    map.Remap(groupIconImage);
    map.Remap(groupNameText);
    map.Remap(deleteButton);
}

} // namespace Zentavo::UI
