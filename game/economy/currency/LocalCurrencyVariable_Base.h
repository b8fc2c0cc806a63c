/*
 * Joins a currency type set in content with an amount that derived classes supply, so a caller can
 * read both without knowing how the amount is found.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/EconomyEnums.h"

namespace Zentavo::Common::Currency {

// A designer's description of an amount of one wallet currency.
class LocalCurrencyVariable_Base : public engine::DataAsset {
public:
    virtual double Amount() const = 0;
    LocalCurrencyType CurrencyType() const { return localCurrencyType; }

    static void Describe(engine::reflect::Describer<LocalCurrencyVariable_Base>& d) {
        d.Field("localCurrencyType", "", &LocalCurrencyVariable_Base::localCurrencyType);
    }

protected:
    // Stays cash until the described field is given another value.
    LocalCurrencyType localCurrencyType = LocalCurrencyType::CASH;
};

} // namespace Zentavo::Common::Currency
