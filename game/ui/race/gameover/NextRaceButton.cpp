/*
 * Drives the button that goes on to the next race, reading two races at once: the holder's RaceSo
 * is the one just run, the category's ActiveRace is the one to come. Enabling decides from both
 * whether the button stays, then sets up price, opponents and the car listener. A click goes
 * through the currency controller, whose callback reaches StartRace, and that makes the next race
 * the holder's RaceSo before loading the scene. FirstInit must run before OnEnableInit, which uses
 * the controller made there.
 */
#include "game/ui/race/gameover/NextRaceButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/drivers/CalculateDifficulty.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/currency/CurrencyHelper.h"
#include "game/foundation/save/SaveManager.h"
#include "game/race/AISetterManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/spend/CurrencyButtonController.h"
#include "game/ui/race/DifficultyUI.h"

#include <stdexcept>
#include <string>

namespace Zentavo::UI {

NextRaceButton::NextRaceButton() = default;

NextRaceButton::~NextRaceButton() {
    // Covers a button destroyed while still enabled: the event would otherwise keep a handler to a
    // dead object.
    if (listeningToCar) {
        CarSystem::EventManager::OnActiveCarChanged.Unsubscribe(this, &NextRaceButton::OnActiveCarChanged);
    }
}

// A copy is a new button: it takes its references and makes its controller at its first init.
NextRaceButton::NextRaceButton(const NextRaceButton& other)
    : Button_Base(other), currencyText(other.currencyText), difficulty(other.difficulty),
      activeRaceVariablesHolder(other.activeRaceVariablesHolder) {}

CarSystem::RaceCategoryListHolder_SO* NextRaceButton::Category() const {
    // A non-null result also proves that the holder is there, which later code relies on when it
    // uses the holder unchecked.
    return activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->SelectedRaceCategoryListHolder()
                                                : nullptr;
}

void NextRaceButton::FirstInit() {
    Button_Base::FirstInit();
    currencyButtonController = std::make_unique<CurrencyButtonController>();
    // A holder wired beforehand is kept; the scene builder's is only the fallback.
    if (activeRaceVariablesHolder == nullptr) {
        activeRaceVariablesHolder = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    }
    const auto* constants = CarSystem::CarSystemConstantsHolder_SO::Instance();
    raceConstants = constants != nullptr ? constants->raceConstants : nullptr;
    SetDifficultyUI();
}

void NextRaceButton::SetDifficultyUI() {
    CarSystem::RaceCategoryListHolder_SO* category = Category();
    DifficultyUI* badge = difficulty.get();
    // With no race left the badge reads LOCKED and no race's difficulty is touched.
    if (category == nullptr || !category->HasNextRace()) {
        if (badge != nullptr) {
            badge->Init(Common::Difficulty::LOCKED);
        }
        return;
    }
    // Without the difficulty rules nothing can be worked out, so badge and race keep what they
    // had.
    if (raceConstants == nullptr) {
        return;
    }
    const Common::Difficulty value = CarSystem::CalculateDifficulty::Calculate(
        activeRaceVariablesHolder->SelectedCarDatabase(), *category, raceConstants->categoryDifficultyTypes);
    if (badge != nullptr) {
        badge->Init(value);
    }
    // The value goes onto the race as well as the badge, so the two agree. This happens even when
    // there is no badge.
    if (CarSystem::Race_SO_Base* next = category->ActiveRace()) {
        next->SetRaceDifficulty(value);
    }
}

bool NextRaceButton::RequirementsMet() const {
    const CarSystem::RaceCategoryListHolder_SO* category = Category();
    const CarSystem::Race_SO_Base* next = category != nullptr ? category->ActiveRace() : nullptr;
    if (next == nullptr) {
        return false;
    }
    // Only the car in use counts: owning another car that meets the requirements still gives
    // false. A state not listed here throws instead of passing for either answer.
    switch (next->requirements.RequirementMetState()) {
    case Common::RequirementMetState::CurrentCarMeets:
        return true;
    case Common::RequirementMetState::AnotherUserCarMeets:
    case Common::RequirementMetState::NONE:
        return false;
    default:
        throw std::out_of_range("NextRaceButton: requirement state");
    }
}

void NextRaceButton::OnEnableInit() {
    Button_Base::OnEnableInit();
    const CarSystem::Race_SO_Base* raced =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    // Must be set before RequirementAvailableChanged is called below, because that combines it
    // with the requirement.
    raceWon = raced != nullptr && raced->IsAllObjectivesSuccess();
    CarSystem::RaceCategoryListHolder_SO* category = Category();
    const bool hasNext = category != nullptr && category->HasNextRace() && category->ActiveRace() != nullptr;
    // Leaving here skips the price, the opponent setup and the car listener, so the code below can
    // use the category and its active race unchecked.
    if (!raceWon || !hasNext) {
        gameObject()->SetActive(false);
        return;
    }
    RequirementAvailableChanged(RequirementsMet());
    const StoreSystem::CurrencyList prices = category->ActiveRace()->EntryPrices();
    // The callback holds a plain this; the controller belongs to this button.
    currencyButtonController->Init(prices, [this](bool available) { CurrencyAvailableChanged(available); });
    currencyButtonController->OnEnableInit();
    if (engine::Text* label = currencyText.get()) {
        label->SetText(StoreSystem::CurrencyHelper::GetString(prices));
    }
    // Made anew at each enable, replacing the last one, so it is built from the category selected
    // now. The rule is null when the race constants are missing.
    aISetterManager = std::make_unique<InGameSystem::AISetterManager>(
        category, raceConstants != nullptr
                      ? CarSystem::CalculateDifficulty::FindRule(raceConstants->categoryDifficultyTypes,
                                                                 category->RaceCategory())
                      : nullptr);
    // The flag keeps a second enable without a disable between from subscribing twice, and tells
    // the destructor whether there is anything to undo.
    if (!listeningToCar) {
        CarSystem::EventManager::OnActiveCarChanged.Subscribe(this, &NextRaceButton::OnActiveCarChanged);
        listeningToCar = true;
    }
}

void NextRaceButton::OnDisableInit() {
    Button_Base::OnDisableInit();
    if (currencyButtonController) {
        currencyButtonController->OnDisableInit();
    }
    if (listeningToCar) {
        CarSystem::EventManager::OnActiveCarChanged.Unsubscribe(this, &NextRaceButton::OnActiveCarChanged);
        listeningToCar = false;
    }
}

void NextRaceButton::OnActiveCarChanged(CarSystem::CarDatabase_SO* /*car*/) {
    // Difficulty and requirements both depend on the car, so both are worked out again; the entry
    // price is not.
    SetDifficultyUI();
    RequirementAvailableChanged(RequirementsMet());
}

void NextRaceButton::CurrencyAvailableChanged(bool available) {
    // Only recorded: lack of money does not grey the button out, as the click is what leads to the
    // currency popup.
    isCurrencyAvailable = available;
}

void NextRaceButton::RequirementAvailableChanged(bool available) {
    isRequirementAvailable = available;
    // Both must hold: a win with a car that falls short leaves the button visible but not
    // interactable.
    SetInteractable(raceWon && available);
}

bool NextRaceButton::CanStartRace() {
    return raceWon;
}

void NextRaceButton::OnClick() {
    Button_Base::OnClick();
    if (!CanStartRace() || currencyButtonController == nullptr) {
        return;
    }
    // The spend may finish after the button is gone, so the callback holds a weak reference and
    // does nothing if it no longer resolves.
    const engine::WeakRef<NextRaceButton> self(this);
    currencyButtonController->SpendOrShowCurrencyPopUp([self] {
        if (NextRaceButton* button = self.get()) {
            button->StartRace();
        }
    });
}

void NextRaceButton::StartRace() {
    CarSystem::RaceCategoryListHolder_SO* category = Category();
    if (category == nullptr) {
        return;
    }
    category->IncreaseRacePlayCount();
    if (SaveSystem::SaveableDatabaseRootOnly_Base* lists =
            SaveSystem::SaveManager::Instance().AllRaceListHoldersSO()) {
        lists->SaveAtEndOfTheFrame();
    }
    // The race data has to be in the holder before the scene load is asked for, and
    // BeforeRaceStart sits between them so that an override sees the new race.
    SetRaceData();
    BeforeRaceStart();
    LoadRaceScene();
}

// As the race button writes it, with the car just raced.
void NextRaceButton::SetRaceData() {
    CarSystem::RaceCategoryListHolder_SO* category = Category();
    CarSystem::Race_SO_Base* race = category != nullptr ? category->ActiveRace() : nullptr;
    if (race == nullptr) {
        return;
    }
    CarSystem::CarDatabase_SO* car = activeRaceVariablesHolder->SelectedCarDatabase();
    // The car is handed over before the opponents are set, and both are done before the race is
    // published in the holder.
    if (aISetterManager) {
        aISetterManager->SetSelectedCar(car);
        aISetterManager->SetAIs(*race);
    }
    // From here on RaceSo means the next race, no longer the one just won.
    activeRaceVariablesHolder->SetRaceSo(race);
    activeRaceVariablesHolder->SetTrackSo(race->Track());
    // The last played index is touched only when the race lies beyond it: with 3 stored, race 4
    // updates it, while race 3 or 2 leaves it alone.
    if (category->LastPlayedIndex() < race->RaceIndex()) {
        category->SetLastPlayedIndex();
    }
}

void NextRaceButton::LoadRaceScene() {
    EventManager::LoadScene(std::string(InGameSystem::RacingSceneBuilder::SceneName), false, false);
}

} // namespace Zentavo::UI
