#pragma once

#include <memory>
#include <variant>
#include <vector>

namespace Zentavo::StoreSystem {

class Card;

// What giving one reward handed to the player, for the reward presentation: nothing, one card, the
// cards of an opened pack in content order, or a flag (the elite season pass).
using RewardResult =
    std::variant<std::monostate, std::shared_ptr<Card>, std::vector<std::shared_ptr<Card>>, bool>;

} // namespace Zentavo::StoreSystem
