/*
 * Builds a reward card from a layout, connects the layout's named parts to a RewardCardUI and
 * fills it in one of two ways. A reward that guarantees a card other than local currency goes
 * through RewardCardUI::Init; any other reward shows its name, with the count hidden. The caller
 * gets the active card, or null when the layout does not load.
 */
#include "game/ui/garage/season/SeasonPassRewardCards.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "game/economy/cards/Card.h"
#include "game/economy/store/Reward_Base.h"
#include "game/ui/garage/store/ScreenWiring.h"
#include "game/ui/rewards/RewardCardUI.h"

#include <string>

namespace Zentavo::UI {

engine::GameObject* SeasonPassRewardCards::Spawn(const Common::Reward_Base& reward,
                                                 engine::Transform* parent) {
    std::string error;
    const auto layout = engine::UILayout::Load("SeasonPassRewardCard", &error);
    if (!layout) {
        engine::Debug::LogError("Season pass: " + error);
        return nullptr;
    }
    engine::GameObject* card = layout->Instantiate(parent, true);
    // The component is added in code, so its references have to be filled here before Init or the
    // code below uses them.
    auto* ui = card->AddComponent<RewardCardUI>();
    ui->cardTypeText = ScreenWiring::Ref<engine::Text>(*card, "Type");
    ui->cardNameText = ScreenWiring::Ref<engine::Text>(*card, "Name");
    ui->cardSubNameText = ScreenWiring::Ref<engine::Text>(*card, "SubName");
    ui->cardCountText = ScreenWiring::Ref<engine::Text>(*card, "Count");
    ui->cardCountBG = ScreenWiring::Ref<engine::Image>(*card, "CountBG");
    // The background is the Image on the card's own object, so it is found by component and not by
    // name.
    ui->cardBackground = engine::WeakRef<engine::Image>(card->GetComponent<engine::Image>());
    const auto guaranteed = reward.GetGuaranteedRewards();
    // Stays null for other reward types and for a card reward with an empty list; the empty test
    // comes before front(), which needs at least one element.
    const StoreSystem::Card* first =
        reward.RewardType() == Common::RewardType::CardReward && !guaranteed.empty()
            ? guaranteed.front().get()
            : nullptr;
    // A currency card has no model name to ask for: its name and kind say it all.
    if (first != nullptr && first->CardType() != StoreSystem::CardType::LOCAL_CURRENCY) {
        ui->Init(guaranteed.front());
    } else {
        if (engine::Text* name = ui->cardNameText.get()) {
            name->SetText(reward.Name());
        }
        // In this branch first is set only for a currency card. With no card at all, the type text
        // keeps what the layout gave it.
        if (engine::Text* kind = ui->cardTypeText.get(); kind != nullptr && first != nullptr) {
            kind->SetText(first->CardTypeName());
        }
        // The amount is in the name already; an empty count box would read as a missing label.
        if (engine::Image* countBox = ui->cardCountBG.get()) {
            countBox->SetEnabled(false);
        }
        if (engine::Text* count = ui->cardCountText.get()) {
            count->SetEnabled(false);
        }
    }
    card->SetActive(true);
    return card;
}

} // namespace Zentavo::UI
