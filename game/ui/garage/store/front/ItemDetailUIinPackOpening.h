#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/economy/cards/Card.h"

namespace Zentavo::Common {
class ReferenceManager_Base;
}

namespace Zentavo::StoreSystem {

class CardPack;

// The detail panel of a pack being opened; it shows nothing of its own yet.
class ItemDetailUIinPackOpening final : public engine::MonoBehaviour {
public:
    void Init(const CardList& loot, Common::ReferenceManager_Base* referenceManager, CardPack* pack);
};

} // namespace Zentavo::StoreSystem
