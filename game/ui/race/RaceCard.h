#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ElementBase.h"

#include <string>

namespace Zentavo::CarSystem {
class RaceCategoryListHolder_SO;
}

namespace Zentavo::UI {

// One race of a category in the category view: its number, its win's cash, whether it is the active
// race and whether it is still locked (a later race of a progressable category). Where the card has a
// button, pressing it makes its race the category's active race.
class RaceCard final : public ElementBase {
public:
    engine::WeakRef<engine::Text> raceNameText;
    engine::WeakRef<engine::Text> rewardTextDummy;
    engine::WeakRef<engine::Image> cashImage;
    engine::WeakRef<engine::Image> activeRaceCardImage;
    engine::WeakRef<engine::GameObject> lockImage;
    engine::WeakRef<engine::Text> raceTypeText;
    // The card's own button, when the card chooses its race.
    engine::WeakRef<engine::Button> raceRaceCardButton;

    void Init(CarSystem::RaceCategoryListHolder_SO* category, int index);
    void OnEnableInit() override;
    void OnDisableInit() override;
    // Refreshes the active and lock marks (another card may have chosen its race).
    void RefreshMarks();
    void OnRaceCardButtonClick();

    int IndexOfThisCard() const { return indexOfThisCard; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnRaceCardAsButtonClicked(CarSystem::RaceCategoryListHolder_SO* category);

    int indexOfThisCard = 0;
    CarSystem::RaceCategoryListHolder_SO* raceCategoryListHolder = nullptr;
    bool listening = false;
};

} // namespace Zentavo::UI
