#pragma once

#include "game/economy/cards/Card.h"

namespace Zentavo::StoreSystem {

// An amount of one wallet currency. A look-up card pays a multiple of the win reward of the street
// race the player's best open class starts with, so it grows with the player.
class LocalCurrencyCard : public CardOf<double> {
public:
    // 100 cash.
    LocalCurrencyCard() : CardOf(1, 1.0f, 100.0) {}
    LocalCurrencyCard(int count, float probabilityFactor, double amount, Common::LocalCurrencyType type)
        : CardOf(count, probabilityFactor, amount), localCurrencyType(type) {}

    StoreSystem::CardType CardType() const override { return CardType::LOCAL_CURRENCY; }
    // The currency's icon right before the amount ("<sprite=1>1,500").
    std::string Name() const override;
    // A currency card has no model; asking is an error (std::logic_error).
    std::string ModelName() const override;
    // The translated name of the currency ("CASH" ...).
    std::string CardTypeName() const override;
    // The amount one card gives: the stored amount, or the looked-up one.
    double CardObject() const override;
    // Chosen by the stored amount, not the looked-up one; null when no picture fits.
    const std::string* IconAtlasedSprite() const;
    // Adds the amount times the count to the wallet in one go.
    void OnCardEarned() override;

    Common::LocalCurrencyType LocalCurrencyType() const { return localCurrencyType; }
    bool IsLookUp() const { return isLookUp; }
    void SetLookUp(bool lookUp, float factor) {
        isLookUp = lookUp;
        _isLookUpFactor = factor;
    }

    static void Describe(engine::reflect::Describer<LocalCurrencyCard>& d);

private:
    Common::LocalCurrencyType localCurrencyType = Common::LocalCurrencyType::CASH;
    bool isLookUp = false;
    float _isLookUpFactor = 1.0f;
};

} // namespace Zentavo::StoreSystem
