/*
 * Shows one race of a category and lets the player pick it. Init binds the card to a category and
 * a zero-based index and fills its texts and images; RefreshMarks then derives the active and lock
 * marks from the category's active index. A press changes that index and raises a shared event,
 * through which the listening cards redraw their marks. The category is the single source of the
 * choice, so no card stores whether it is active.
 */
#include "game/ui/race/RaceCard.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/text/StringHelper.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/UIEventManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace Zentavo::UI {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

void RaceCard::Init(CarSystem::RaceCategoryListHolder_SO* category, int index) {
    raceCategoryListHolder = category;
    indexOfThisCard = index;
    if (engine::Text* label = raceNameText.get()) {
        // Indices count from 0, the player's numbers from 1: index 0 shows "1".
        label->SetText(std::to_string(index + 1));
    }
    // Without a category only the number is set; the other parts keep what they had.
    if (category == nullptr) {
        return;
    }
    const float cash = category->GetCashRewardValue(index, true);
    if (engine::Text* label = rewardTextDummy.get()) {
        label->SetText(std::string(Common::CurrencyStringConverter::CashCurrency()) +
                       Common::StringHelper::Score(cash));
    }
    if (engine::Image* image = cashImage.get()) {
        // The picture depends on the amount of cash. A lookup that throws clears the image, so a
        // reused card doesn't show the picture of an earlier reward.
        try {
            const std::string* sprite =
                Common::UIElementsConstantsHolder_SO::Instance().GetLocalCurrencySprite(
                    Common::LocalCurrencyType::CASH, cash);
            image->SetSpriteName(sprite != nullptr ? *sprite : std::string());
        } catch (const std::out_of_range&) {
            image->ClearSprite();
        }
    }
    // An index past the end of the list leaves the type label unchanged.
    if (engine::Text* label = raceTypeText.get(); label != nullptr && index < category->RaceCount()) {
        const CarSystem::Race_SO_Base* race = category->raceSOList[static_cast<std::size_t>(index)];
        if (race != nullptr) {
            const std::string key = "RACE_TYPE/" + std::string(Common::EnumName(race->RaceType()));
            // The key doubles as the text when it has no translation.
            label->SetText(engine::Localization::Translate(key).value_or(key));
        }
    }
    RefreshMarks();
}

void RaceCard::RefreshMarks() {
    if (raceCategoryListHolder == nullptr) {
        return;
    }
    const int active = raceCategoryListHolder->GetActiveRaceIndex();
    if (engine::Image* mark = activeRaceCardImage.get()) {
        mark->SetEnabled(indexOfThisCard == active);
    }
    if (engine::GameObject* lock = lockImage.get()) {
        // In a progressable category with active index 2, card 3 and later ones are locked and
        // cards 0 to 2 are open. In other categories no card is locked.
        lock->SetActive(raceCategoryListHolder->IsProgressable() && indexOfThisCard > active);
    }
}

void RaceCard::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (engine::Button* button = raceRaceCardButton.get()) {
        button->onClick.Subscribe(this, &RaceCard::OnRaceCardButtonClick);
        // Only a card with a button listens to the shared event. The marks of other cards change
        // through Init or a direct call of RefreshMarks.
        if (!listening) {
            EventManager::OnRaceCardAsButtonClicked.Subscribe(this, &RaceCard::OnRaceCardAsButtonClicked);
            listening = true;
        }
    }
}

void RaceCard::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (engine::Button* button = raceRaceCardButton.get()) {
        button->onClick.Unsubscribe(this, &RaceCard::OnRaceCardButtonClick);
    }
    // Stands outside the button check, so the card stops listening even if its button has gone in
    // the meantime.
    if (listening) {
        EventManager::OnRaceCardAsButtonClicked.Unsubscribe(this, &RaceCard::OnRaceCardAsButtonClicked);
        listening = false;
    }
    if (engine::Image* image = cashImage.get()) {
        // Only Init sets the sprite again, so a card needs a new Init before it is next shown.
        image->ClearSprite();
    }
}

void RaceCard::OnRaceCardButtonClick() {
    // Pressing the card that is already active changes nothing, raises no event and logs nothing.
    if (raceCategoryListHolder == nullptr ||
        raceCategoryListHolder->GetActiveRaceIndex() == indexOfThisCard) {
        return;
    }
    // The index must change before the event, as the listening cards, this one included, read it
    // while handling the event. The race fetched after it is therefore the newly chosen one.
    raceCategoryListHolder->SetRaceIndex(indexOfThisCard);
    EventManager::RaceCardAsButtonClicked(raceCategoryListHolder);
    const CarSystem::Race_SO_Base* race = raceCategoryListHolder->ActiveRace();
    Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
    if (analytics != nullptr && race != nullptr &&
        raceCategoryListHolder->RaceCategory() == CarSystem::RaceCategory::Money_Grinder) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::race,
                                  " " + Lower(Common::EnumName(raceCategoryListHolder->RaceCategory())) +
                                      "_" + Lower(Common::EnumName(race->RaceType())));
    }
}

// The category argument isn't needed: each card recomputes its marks from its own category, so an
// event about another one gives the same marks again.
void RaceCard::OnRaceCardAsButtonClicked(CarSystem::RaceCategoryListHolder_SO* /*category*/) {
    RefreshMarks();
}

void RaceCard::RemapReferences(const engine::CloneMap& map) {
    map.Remap(raceNameText);
    map.Remap(rewardTextDummy);
    map.Remap(cashImage);
    map.Remap(activeRaceCardImage);
    map.Remap(lockImage);
    map.Remap(raceTypeText);
    map.Remap(raceRaceCardButton);
}

} // namespace Zentavo::UI
