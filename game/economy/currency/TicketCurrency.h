/*
 * Ties an amount to the ticket currency type and price kind through the shared template base,
 * adding only the currency code and describing no fields beyond those of LocalCurrencyBase.
 */
#pragma once

#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/foundation/text/CurrencyStringConverter.h"

namespace Zentavo::StoreSystem {

// A price in tickets.
class TicketCurrency final
    : public LocalCurrencyKind<TicketCurrency, Common::LocalCurrencyType::TICKET, PriceKind::Ticket> {
public:
    explicit TicketCurrency(double amount = 0.0) : LocalCurrencyKind(amount) {}

    std::string CurrencyCode() const override {
        return std::string(Common::CurrencyStringConverter::TicketCurrency());
    }

    static void Describe(engine::reflect::Describer<TicketCurrency>& d) { d.Base<LocalCurrencyBase>(); }
};

} // namespace Zentavo::StoreSystem
