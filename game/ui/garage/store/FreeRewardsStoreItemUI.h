#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "game/ui/garage/store/StoreItemExtendedUI.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Zentavo::UI {

// The ladder part of a free offer's card: its step number, the reward's name, and whether it is the
// one to take now, already taken or still waiting.
class FreeRewardsStoreItemUI final : public StoreItemExtendedUI {
public:
    enum class FreeRewardStoreItemState : std::int32_t { CLAIMED = 0, ACTIVE = 1, WAITING = 2 };

    engine::WeakRef<engine::Button> button;
    engine::WeakRef<engine::Image> imageForColor;
    engine::Color activeColor{1.0f, 0.702f, 0.0f};
    engine::Color normalColor{0.102f, 0.122f, 0.161f};
    engine::WeakRef<engine::Text> indexText;
    engine::WeakRef<engine::Text> nameText;
    engine::WeakRef<engine::GameObject> claimedGO;

    FreeRewardsStoreItemUI() = default;
    FreeRewardsStoreItemUI(const FreeRewardsStoreItemUI&) = default;

    void Init(StoreSystem::StoreItem* item) override;
    void FirstInit() override;
    void SetState(bool enabled, int index, FreeRewardStoreItemState state);

    FreeRewardStoreItemState State() const { return state; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::string nameOfStoreItem;
    FreeRewardStoreItemState state = FreeRewardStoreItemState::WAITING;
};

} // namespace Zentavo::UI
