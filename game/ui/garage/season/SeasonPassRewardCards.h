#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::Common {
class Reward_Base;
}

namespace Zentavo::UI {

// The reward card of a season-pass level: the card the reward gives for sure (or, for a pack, the
// pack's name), shown with the game's reward card.
class SeasonPassRewardCards {
public:
    SeasonPassRewardCards() = delete;

    // A new card under parent; nullptr (reported) when the card's layout cannot be used.
    static engine::GameObject* Spawn(const Common::Reward_Base& reward, engine::Transform* parent);
};

} // namespace Zentavo::UI
