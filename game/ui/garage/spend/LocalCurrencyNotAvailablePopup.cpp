/*
 * Names the currency the player is short of and lists store items that can make up for it. The
 * popup's data supplies the currency and price: first init hands them to the item lister, and each
 * enable builds the header from the same currency. From enable to disable the popup also listens
 * for store purchases and hides itself when one of its own offers is bought.
 */
#include "game/ui/garage/spend/LocalCurrencyNotAvailablePopup.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/StringParameter.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/store/BetterLocalCurrencyStoreItemLister.h"

#include <algorithm>

namespace Zentavo::UI {

// Translates the sentence and the currency name separately, then puts the name in place of X. For
// GOLD, the translation of "INSUFFICIENT_X" receives the translation of "GOLD". A value outside
// the listed cases keeps the CASH name.
std::string LocalCurrencyNotAvailablePopup::HeaderFor(Common::LocalCurrencyType type) {
    // Each currency by its own name: a short ticket price says tickets, not cash.
    const char* currencyKey = "CASH";
    switch (type) {
    case Common::LocalCurrencyType::GOLD:
        currencyKey = "GOLD";
        break;
    case Common::LocalCurrencyType::TICKET:
        currencyKey = "TICKET";
        break;
    case Common::LocalCurrencyType::FUEL:
        currencyKey = "FUEL";
        break;
    case Common::LocalCurrencyType::CASH:
        break;
    }
    return Common::StringParameter::ReplaceByStringParameters(
        Common::LocalizationHelper::GetTranslation("INSUFFICIENT_X"),
        {Common::StringParameter("X", Common::LocalizationHelper::GetTranslation(currencyKey))});
}

void LocalCurrencyNotAvailablePopup::FirstInit() {
    PopUpBaseWithData::FirstInit();
    // Without data, a default-constructed set is used, so the lister is still initialised.
    const LocalCurrencyNotAvailablePopupData info =
        Data() != nullptr ? *Data() : LocalCurrencyNotAvailablePopupData{};
    if (BetterLocalCurrencyStoreItemLister* lister = betterLocalCurrencyStoreItemLister.get()) {
        lister->Init(info.currencyType, info.price, OfferLimit);
    }
}

void LocalCurrencyNotAvailablePopup::OnEnableInit() {
    PopUpBaseWithData::OnEnableInit();
    if (BetterLocalCurrencyStoreItemLister* lister = betterLocalCurrencyStoreItemLister.get()) {
        lister->OnEnableInit();
    }
    if (engine::Text* header = headerText.get()) {
        const LocalCurrencyNotAvailablePopupData* info = Data();
        // The header needs its own fallback because it reads the data again instead of the copy
        // made in FirstInit.
        header->SetText(HeaderFor(info != nullptr ? info->currencyType : Common::LocalCurrencyType::CASH));
    }
    StoreSystem::EventManager::OnStoreItemBuyed.Subscribe(this,
                                                          &LocalCurrencyNotAvailablePopup::OnStoreItemBuyed);
}

void LocalCurrencyNotAvailablePopup::OnDisableInit() {
    PopUpBaseWithData::OnDisableInit();
    // The lister is disabled only if it is still enabled, so it gets no second disable call.
    if (BetterLocalCurrencyStoreItemLister* lister = betterLocalCurrencyStoreItemLister.get();
        lister != nullptr && lister->Enabled()) {
        lister->OnDisableInit();
    }
    StoreSystem::EventManager::OnStoreItemBuyed.Unsubscribe(
        this, &LocalCurrencyNotAvailablePopup::OnStoreItemBuyed);
}

// The event reports purchases made anywhere, so the bought item is looked up among this popup's
// offers by pointer, not by content. An item bought elsewhere leaves the popup open.
void LocalCurrencyNotAvailablePopup::OnStoreItemBuyed(StoreSystem::StoreItem* item,
                                                      const StoreSystem::EventManager::RewardResults&) {
    const BetterLocalCurrencyStoreItemLister* lister = betterLocalCurrencyStoreItemLister.get();
    if (lister == nullptr) {
        return;
    }
    const auto& offers = lister->StoreItems();
    if (std::find(offers.begin(), offers.end(), item) != offers.end()) {
        // Goes by this popup's own reference, so other popups in the queue are left alone.
        EventManager::HideOrRemoveFromQueue(GetPopUpReference());
    }
}

void LocalCurrencyNotAvailablePopup::RemapReferences(const engine::CloneMap& map) {
    PopUpBaseWithData::RemapReferences(map);
    map.Remap(betterLocalCurrencyStoreItemLister);
    map.Remap(headerText);
}

} // namespace Zentavo::UI
