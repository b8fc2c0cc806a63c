#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/ui/rewards/ShowPackRewardsPopupData.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::UI {

class RewardCardUI;

// The reward popup: one card per card of the loot. A big loot (more than two cards) or one with a
// car first shows a closed pack that the player taps open; the cards are then turned over one by
// one, from the last to the first. However the popup closes, its closing is announced once
// (HidePackRewardsPopup), so whoever waits for it never waits for ever; pushed back in the queue by
// a newer popup it is not closed yet, and says nothing until it really is.
class ShowPackRewardsPopup final : public PopUpBaseWithData<ShowPackRewardsPopupData> {
public:
    static constexpr float RevealSeconds = 0.25f;
    static constexpr float PackIdleScale = 0.49f;

    engine::WeakRef<engine::Transform> cardsParent;
    engine::WeakRef<engine::GameObject> packHolder;
    engine::WeakRef<engine::Button> packClickButton;
    engine::WeakRef<engine::GameObject> rewardsText;
    engine::WeakRef<engine::Button> backButton;

    ShowPackRewardsPopup() = default;
    ShowPackRewardsPopup(const ShowPackRewardsPopup& other);

    // Whether the loot opens as a pack the player taps first.
    static bool ShowPack(const StoreSystem::CardList& loot);
    static void RegisterTemplate();

    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnDestroyInit() override;
    void OnPackClick();
    void OnBackButtonClick();

    const std::vector<engine::WeakRef<RewardCardUI>>& RewardBaseUis() const { return rewardBaseUis; }
    bool IsPackWaiting() const { return packWaiting; }

private:
    void SpawnCards();
    void RevealCards();
    void ClearCards();
    void AnnounceHidden();

    std::vector<engine::WeakRef<RewardCardUI>> rewardBaseUis;
    bool packWaiting = false;
    bool hiddenAnnounced = true;
};

} // namespace Zentavo::UI
