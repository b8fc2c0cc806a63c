/*
 * Adds an amount label and a currency picture to the store card, both filled from the currency
 * card that FirstInit finds in the offer.
 */
#pragma once

#include "game/ui/garage/store/StoreItemUI.h"

#include <memory>

namespace engine {
class Text;
}

namespace Zentavo::StoreSystem {
class LocalCurrencyCard;
}

namespace Zentavo::UI {

class SpriteUIAddressableAtlas;

// The card of a currency offer: the amount it gives and the currency's picture.
class LocalCurrencyStoreItemUI final : public StoreItemUI {
public:
    // Read in FirstInit only, so it has to be set before then to affect the label.
    bool useCurrencyIcon = false;
    engine::WeakRef<engine::Text> amountText;
    engine::WeakRef<SpriteUIAddressableAtlas> image;

    LocalCurrencyStoreItemUI() = default;
    LocalCurrencyStoreItemUI(const LocalCurrencyStoreItemUI&) = default;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // Null before FirstInit and for offers without a currency card.
    const StoreSystem::LocalCurrencyCard* Card() const { return localCurrencyCard.get(); }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Shared ownership keeps the card alive for as long as this item uses it.
    std::shared_ptr<StoreSystem::LocalCurrencyCard> localCurrencyCard;
};

} // namespace Zentavo::UI
