#pragma once

#include "game/economy/cards/Card.h"

namespace Zentavo::StoreSystem {
class CardPack;
}

namespace Zentavo::UI {

// What the reward popup shows: the cards that came out, and the pack they came from (none for
// cards given one by one).
struct ShowPackRewardsPopupData {
    StoreSystem::CardPack* cardPack = nullptr;
    StoreSystem::CardList loot;
};

} // namespace Zentavo::UI
