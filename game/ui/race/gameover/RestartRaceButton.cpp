/*
 * Prices a rerun of the race, charges it and reloads the scene. FirstInit makes the currency
 * controller and notes whether the race was won; each OnEnableInit uses that to choose the race
 * whose entry is charged and sets hasPrice. OnClick and OnDisableInit use the controller only
 * while hasPrice is true, since it is given its prices only in that case. The reload runs as the
 * callback of the spend path.
 */
#include "game/ui/race/gameover/RestartRaceButton.h"

#include "engine/ui/Text.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/currency/CurrencyHelper.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/spend/CurrencyButtonController.h"
#include "game/ui/race/DifficultyUI.h"

#include <string>

namespace Zentavo::UI {

RestartRaceButton::RestartRaceButton() = default;
// Defined here and not in the header, where CurrencyButtonController is only declared: the
// unique_ptr needs the complete type to delete it.
RestartRaceButton::~RestartRaceButton() = default;

// A copy is a new button: it takes its references and makes its controller at its first init.
RestartRaceButton::RestartRaceButton(const RestartRaceButton& other)
    : Button_Base(other), currencyText(other.currencyText), difficulty(other.difficulty),
      activeRaceVariablesHolder(other.activeRaceVariablesHolder) {}

CarSystem::RaceCategoryListHolder_SO* RestartRaceButton::Category() const {
    return activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->SelectedRaceCategoryListHolder()
                                                : nullptr;
}

void RestartRaceButton::FirstInit() {
    Button_Base::FirstInit();
    currencyButtonController = std::make_unique<CurrencyButtonController>();
    // A holder that was already set is kept; the scene builder's active one is only the fallback.
    if (activeRaceVariablesHolder == nullptr) {
        activeRaceVariablesHolder = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    }
    const CarSystem::Race_SO_Base* race = activeRaceVariablesHolder->RaceSo();
    // Read once, at the first init. OnEnableInit needs it to tell a category finished by a win
    // from one that leaves nothing to charge for.
    raceWon = race != nullptr && race->IsAllObjectivesSuccess();
    if (DifficultyUI* badge = difficulty.get(); badge != nullptr && race != nullptr) {
        badge->Init(race->RaceDifficulty());
    }
}

void RestartRaceButton::OnEnableInit() {
    Button_Base::OnEnableInit();
    CarSystem::RaceCategoryListHolder_SO* category = Category();
    const CarSystem::Race_SO_Base* priced = nullptr;
    // An unfinished category charges its active race. In a finished one the race before the active
    // index is charged, and only after a win: with 5 races and an active index of 5, last is 4,
    // the final entry. The range check leaves priced null when the index does not fit the list,
    // and then there is no price.
    if (category != nullptr && !category->IsCategoryFinished()) {
        priced = category->ActiveRace();
    } else if (category != nullptr && raceWon) {
        const int last = category->GetActiveRaceIndex() - 1;
        if (last >= 0 && last < category->RaceCount()) {
            priced = category->RaceSoList()[static_cast<std::size_t>(last)];
        }
    }
    hasPrice = priced != nullptr;
    if (!hasPrice) {
        return;
    }
    const StoreSystem::CurrencyList prices = priced->EntryPrices();
    currencyButtonController->Init(prices, [this](bool available) { isCurrencyAvailable = available; });
    currencyButtonController->OnEnableInit();
    if (engine::Text* label = currencyText.get()) {
        label->SetText(StoreSystem::CurrencyHelper::GetString(prices));
    }
}

void RestartRaceButton::OnDisableInit() {
    Button_Base::OnDisableInit();
    if (currencyButtonController && hasPrice) {
        currencyButtonController->OnDisableInit();
    }
}

void RestartRaceButton::OnClick() {
    Button_Base::OnClick();
    if (!hasPrice) {
        return;
    }
    // The callback holds a weak reference, so if the button is gone by the time the spending
    // completes, nothing is reloaded.
    const engine::WeakRef<RestartRaceButton> self(this);
    currencyButtonController->SpendOrShowCurrencyPopUp([self] {
        if (RestartRaceButton* button = self.get()) {
            button->ReloadCurrentScene();
        }
    });
    const CarSystem::RaceCategoryListHolder_SO* category = Category();
    const CarSystem::Race_SO_Base* active = category != nullptr ? category->ActiveRace() : nullptr;
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
        analytics != nullptr && category != nullptr) {
        analytics->LogRaceRetry(category->IdText(), category->LastPlayedIndex() + 1,
                                active != nullptr ? active->RaceDifficulty() : Common::Difficulty::EASY);
    }
}

// Takes no payment itself: OnClick reaches it through the spend path. The play count is raised
// before the scene load is requested, and without a category the scene still loads.
void RestartRaceButton::ReloadCurrentScene() {
    if (CarSystem::RaceCategoryListHolder_SO* category = Category()) {
        category->IncreaseRacePlayCount();
    }
    EventManager::LoadScene(std::string(InGameSystem::RacingSceneBuilder::SceneName), false, false);
}

} // namespace Zentavo::UI
