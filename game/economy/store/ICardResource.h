#pragma once

#include "game/economy/store/Reward_Base.h"

#include <string>

namespace Zentavo::Common {

// A place in the game where cards can be won (a race): the name the where-to-get lists show for it
// and the rewards it may hand out.
class ICardResource {
public:
    virtual ~ICardResource() = default;
    virtual std::string GetResourceName() const = 0;
    virtual RewardList GetRewards() const = 0;

protected:
    ICardResource() = default;
    ICardResource(const ICardResource&) = default;
    ICardResource& operator=(const ICardResource&) = default;
};

} // namespace Zentavo::Common
