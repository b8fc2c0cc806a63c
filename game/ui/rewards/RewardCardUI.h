#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Zentavo::StoreSystem {
class Card;
}

namespace Zentavo::UI {

// One card of a reward: its kind, name, model and count, on a card tinted for its kind (a car in
// its class's colours, cash green, parts blue, customization purple). A count of 0 or less hides
// the count; -1 leaves the label as the layout has it.
class RewardCardUI final : public ElementBase {
public:
    engine::WeakRef<engine::Text> cardTypeText;
    engine::WeakRef<engine::Text> cardNameText;
    engine::WeakRef<engine::Text> cardSubNameText;
    engine::WeakRef<engine::Text> cardCountText;
    engine::WeakRef<engine::Image> cardCountBG;
    engine::WeakRef<engine::Image> cardBackground;

    RewardCardUI() = default;
    RewardCardUI(const RewardCardUI&) = default;

    // The count label for a count ("x3"); empty for a count that is not shown.
    static std::string CountText(int count);

    void Init(const std::shared_ptr<StoreSystem::Card>& shownCard);
    const StoreSystem::Card* Card() const { return card.get(); }

private:
    std::shared_ptr<StoreSystem::Card> card;
};

} // namespace Zentavo::UI
