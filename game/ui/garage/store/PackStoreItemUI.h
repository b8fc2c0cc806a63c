/*
 * Adds a picture to the store card and remembers which reward of the offer is the pack, so that
 * the enable step can show it.
 */
#pragma once

#include "game/ui/garage/store/StoreItemUI.h"

namespace engine {
class Image;
}

namespace Zentavo::StoreSystem {
class CardPackReward;
}

namespace Zentavo::UI {

// The card of a pack offer, with the pack's picture.
class PackStoreItemUI final : public StoreItemUI {
public:
    engine::WeakRef<engine::Image> image;

    PackStoreItemUI() = default;
    PackStoreItemUI(const PackStoreItemUI&) = default;

    void FirstInit() override;
    void OnEnableInit() override;

    const StoreSystem::CardPackReward* CardPackReward() const { return cardPackReward; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Not owned: the offer holds the reward. Stays null when the offer has no pack reward.
    const StoreSystem::CardPackReward* cardPackReward = nullptr;
};

} // namespace Zentavo::UI
