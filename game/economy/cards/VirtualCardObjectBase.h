#pragma once

#include "engine/reflect/Reflect.h"
#include "game/economy/StoreEnums.h"
#include "game/economy/cards/Card.h"

#include <memory>

namespace Zentavo::StoreSystem {

// What a virtual card stands for; it turns into a concrete card at the moment it is drawn.
// Documents name the kind under "l" (VirtualCardType).
class VirtualCardObjectBase {
public:
    virtual ~VirtualCardObjectBase() = default;

    virtual StoreSystem::VirtualCardType VirtualCardType() const = 0;
    // A new concrete card for this moment; null when there is nothing to stand for.
    virtual std::shared_ptr<Card> GetDynamicCard() const = 0;

    static void Describe(engine::reflect::Describer<VirtualCardObjectBase>& d);

protected:
    VirtualCardObjectBase() = default;
};

} // namespace Zentavo::StoreSystem
