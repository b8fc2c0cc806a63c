#pragma once

#include "game/economy/currency/Currency.h"
#include "game/foundation/save/SaveableScriptableObject.h"

#include <memory>

namespace Zentavo::Common {

// The base of catalogue things that are bought (cars, performance parts): a saved item that knows
// its price.
class Buyable : public SaveSystem::SaveableScriptableObject {
public:
    virtual std::shared_ptr<StoreSystem::Currency> Price() const = 0;

    static void Describe(engine::reflect::Describer<Buyable>& d) {
        d.Base<SaveSystem::SaveableScriptableObject>();
    }
};

} // namespace Zentavo::Common
