/*
 * Fills the widgets of one reward card from its data in a single call of Init. Widgets are reached
 * through weak references and skipped when unset or gone, so a layout may lack some of them. The
 * references must be wired before Init runs, since nothing is written again later.
 */
#include "game/ui/rewards/RewardCardUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/cards/Card.h"

namespace Zentavo::UI {

namespace {

void SetText(const engine::WeakRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* alive = text.get()) {
        alive->SetText(value);
    }
}

engine::Color KindColour(StoreSystem::CardType type) {
    switch (type) {
    case StoreSystem::CardType::CAR:
        return {1.0f, 0.596f, 0.0f, 1.0f};
    case StoreSystem::CardType::PERFORMANCE_PART:
        return {0.129f, 0.588f, 0.953f, 1.0f};
    case StoreSystem::CardType::CUSTOMIZATION_ITEM:
        return {0.612f, 0.153f, 0.690f, 1.0f};
    case StoreSystem::CardType::LOCAL_CURRENCY:
        return {0.239f, 0.863f, 0.518f, 1.0f};
    default:
        return {0.173f, 0.204f, 0.259f, 1.0f};
    }
}

} // namespace

std::string RewardCardUI::CountText(int count) {
    return count > 0 ? "x" + std::to_string(count) : std::string();
}

// A null card is stored as well, so Card() answers null while the texts and colours stay as they
// were.
void RewardCardUI::Init(const std::shared_ptr<StoreSystem::Card>& shownCard) {
    card = shownCard;
    if (card == nullptr) {
        return;
    }
    SetText(cardTypeText, card->CardTypeName());
    SetText(cardNameText, card->Name());
    // Only the cards of a thing with a model have a model name to show.
    if (card->CardType() != StoreSystem::CardType::LOCAL_CURRENCY) {
        SetText(cardSubNameText, card->ModelName());
    }
    const int count = card->Count();
    // A count of 3 turns both widgets on with "x3"; 0 or -2 turns both off and empties the text.
    // Only -1 leaves both untouched.
    if (count != -1) {
        const bool shown = count > 0;
        if (engine::Image* background = cardCountBG.get()) {
            background->SetEnabled(shown);
        }
        if (engine::Text* label = cardCountText.get()) {
            label->SetEnabled(shown);
            label->SetText(CountText(count));
        }
    }
    if (engine::Image* background = cardBackground.get()) {
        background->color = KindColour(card->CardType());
    }
}

} // namespace Zentavo::UI
