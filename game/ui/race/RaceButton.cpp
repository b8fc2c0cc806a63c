/*
 * Takes the player from a chosen category to a running race. OnEnableInit prepares price,
 * opponents' setter, badge and selected car from the category's active race. OnClick checks that
 * there is something to race, then hands StartRace to the spend path as a callback. StartRace
 * records the play, fills the active-race data through SetRaceData and ends in
 * CheckForBossTauntPopup, which loads the scene or queues the taunt. FirstInit must run before the
 * others, because it creates the currency controller and looks up the shared data they use.
 */
#include "game/ui/race/RaceButton.h"

#include "engine/core/CloneMap.h"
#include "engine/log/Debug.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/drivers/Boss_Driver_SO.h"
#include "game/catalogue/drivers/CalculateDifficulty.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/currency/CurrencyHelper.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/AISetterManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/spend/CurrencyButtonController.h"
#include "game/ui/race/BossTauntPopup.h"
#include "game/ui/race/DifficultyUI.h"

namespace Zentavo::UI {

namespace {

// Returns nullptr without constants; the result is passed on to the opponents' setter as it is.
const CarSystem::DynamicDifficulty* DifficultyRule(const CarSystem::RaceConstants_SO* constants,
                                                   const CarSystem::RaceCategoryListHolder_SO& category) {
    if (constants == nullptr) {
        return nullptr;
    }
    return CarSystem::CalculateDifficulty::FindRule(constants->categoryDifficultyTypes,
                                                    category.RaceCategory());
}

} // namespace

RaceButton::RaceButton() = default;
RaceButton::~RaceButton() {
    // Covers a button destroyed while still shown, which never got its OnDisableInit: the event
    // would otherwise keep a pointer to a dead object.
    if (listeningToCar) {
        CarSystem::EventManager::OnActiveCarChanged.Unsubscribe(this, &RaceButton::SetDifficultyUI);
    }
}

// A copy is a new button: it takes its references and makes its controller at its first init.
RaceButton::RaceButton(const RaceButton& other)
    : Button_Base(other), currencyText(other.currencyText), difficulty(other.difficulty) {}

void RaceButton::FirstInit() {
    Button_Base::FirstInit();
    currencyButtonController = std::make_unique<CurrencyButtonController>();
    activeRaceVariablesHolder = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    const auto* constants = CarSystem::CarSystemConstantsHolder_SO::Instance();
    raceConstants = constants != nullptr ? constants->raceConstants : nullptr;
    allCarsDatabase = CarSystem::AllCarsDatabase_SO::Instance();
}

// Virtual, so a subclass can supply its category in another way; the methods here ask through it
// each time and keep no copy.
CarSystem::RaceCategoryListHolder_SO* RaceButton::RaceCategoryListHolder() const {
    return activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->SelectedRaceCategoryListHolder()
                                                : nullptr;
}

void RaceButton::OnEnableInit() {
    Button_Base::OnEnableInit();
    CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder();
    CarSystem::Race_SO_Base* race = category != nullptr ? category->ActiveRace() : nullptr;
    // Without an active race the price list is empty, and the label and controller are still set
    // from it, so nothing from an earlier category remains.
    const StoreSystem::CurrencyList prices =
        race != nullptr ? race->EntryPrices() : StoreSystem::CurrencyList{};
    if (engine::Text* label = currencyText.get()) {
        label->SetText(StoreSystem::CurrencyHelper::GetString(prices));
    }
    currencyButtonController->Init(prices, [this](bool available) { CurrencyAvailableChanged(available); });
    currencyButtonController->OnEnableInit();
    // The setter is bound to one category, and the player may have chosen another since the last
    // showing, so it is rebuilt each time.
    aISetterManager.reset();
    if (category != nullptr) {
        aISetterManager = std::make_unique<InGameSystem::AISetterManager>(
            category, DifficultyRule(raceConstants, *category));
    }
    // The first badge is worked out for the car last selected for this race type and class. Later
    // car changes call SetDifficultyUI with the new active car.
    playerCar = nullptr;
    if (allCarsDatabase != nullptr && category != nullptr && race != nullptr) {
        playerCar = allCarsDatabase->GetLastSelectedCar(race->RaceType(), category->CarClass());
    }
    SetDifficultyUI(playerCar);
    // The flag keeps a repeated enable from subscribing twice, which would take more than the
    // single Unsubscribe in OnDisableInit to undo.
    if (!listeningToCar) {
        CarSystem::EventManager::OnActiveCarChanged.Subscribe(this, &RaceButton::SetDifficultyUI);
        listeningToCar = true;
    }
    SetPreRaceData();
}

void RaceButton::OnDisableInit() {
    Button_Base::OnDisableInit();
    if (currencyButtonController) {
        currencyButtonController->OnDisableInit();
    }
    if (listeningToCar) {
        CarSystem::EventManager::OnActiveCarChanged.Unsubscribe(this, &RaceButton::SetDifficultyUI);
        listeningToCar = false;
    }
}

// Runs at each showing and on each change of the active car. Besides the badge it updates the race
// itself, so the stored difficulty matches the one shown.
void RaceButton::SetDifficultyUI(CarSystem::CarDatabase_SO* car) {
    CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder();
    if (category == nullptr) {
        return;
    }
    // A finished category shows LOCKED, and the difficulty stored in its race is left alone.
    if (category->IsCategoryFinished()) {
        if (DifficultyUI* badge = difficulty.get()) {
            badge->Init(Common::Difficulty::LOCKED);
        }
        return;
    }
    if (raceConstants == nullptr) {
        return;
    }
    const Common::Difficulty value =
        CarSystem::CalculateDifficulty::Calculate(car, *category, raceConstants->categoryDifficultyTypes);
    if (DifficultyUI* badge = difficulty.get()) {
        badge->Init(value);
    }
    // The index is checked against both ends and the entry against null before the write, as the
    // active index needn't name an existing race.
    const int index = category->GetActiveRaceIndex();
    if (index >= 0 && index < category->RaceCount() &&
        category->raceSOList[static_cast<std::size_t>(index)]) {
        category->raceSOList[static_cast<std::size_t>(index)]->SetRaceDifficulty(value);
    }
}

// Publishes the car when the button is shown, before any press. SetRaceData writes it again at the
// start of the race.
void RaceButton::SetPreRaceData() {
    if (activeRaceVariablesHolder != nullptr) {
        activeRaceVariablesHolder->SetSelectedCarDatabase(GetPlayingCar());
    }
}

bool RaceButton::CanStartRace() {
    return true;
}

void RaceButton::LoadRaceScene() {
    EventManager::LoadScene(std::string(InGameSystem::RacingSceneBuilder::SceneName), false, false);
}

CarSystem::CarDatabase_SO* RaceButton::GetPlayingCar() {
    return allCarsDatabase != nullptr ? allCarsDatabase->ActiveCarDatabase() : nullptr;
}

// Only remembers the state. A press without enough currency must still reach OnClick, where the
// spend path can show its popup.
void RaceButton::CurrencyAvailableChanged(bool available) {
    isCurrencyAvailable = available;
}

void RaceButton::RequirementAvailableChanged(bool available) {
    isRequirementAvailable = available;
    SetInteractable(available);
}

void RaceButton::OnClick() {
    Button_Base::OnClick();
    // A hook for subclasses: returning false ends the press before anything is charged or logged.
    if (!CanStartRace()) {
        return;
    }
    CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder();
    if (category == nullptr || category->ActiveRace() == nullptr || GetPlayingCar() == nullptr) {
        // Nothing to race or nothing to race with: charging an entry for it would lose the fuel.
        engine::Debug::LogWarning("Race button: no race or no car to start it with");
        return;
    }
    // The callback holds a weak reference, so if the button is gone by the time the payment
    // completes, StartRace isn't called on a destroyed object.
    const engine::WeakRef<RaceButton> self(this);
    currencyButtonController->SpendOrShowCurrencyPopUp([self] {
        if (RaceButton* button = self.get()) {
            button->StartRace();
        }
    });
    // Logged for each press that gets this far, whether or not the entry was paid.
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::race_start_screen, "race");
    }
}

// Runs only as the callback of a successful payment. The order matters: SetRaceData has to fill
// the active-race data before CheckForBossTauntPopup reads the race from it.
void RaceButton::StartRace() {
    CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder();
    if (category == nullptr) {
        return;
    }
    category->IncreaseRacePlayCount();
    Common::GlobalVariablesHolder_SO::Instance().LastPlayedRaceCategoryID = category->IdText();
    SaveSystem::SaveManager& saves = SaveSystem::SaveManager::Instance();
    // Both saves wait for the end of the frame, so changes SetRaceData makes later in this call
    // come before the write.
    if (SaveSystem::SaveableDatabaseRootOnly_Base* lists = saves.AllRaceListHoldersSO()) {
        lists->SaveAtEndOfTheFrame();
    }
    if (Common::GlobalVariablesHolder_SO* globals = saves.GlobalVariables()) {
        globals->SaveAtEndOfTheFrame();
    }
    SetRaceData();
    BeforeRaceStart();
    CheckForBossTauntPopup();
}

void RaceButton::SetRaceData() {
    CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder();
    CarSystem::Race_SO_Base* race = category != nullptr ? category->ActiveRace() : nullptr;
    if (race == nullptr || activeRaceVariablesHolder == nullptr) {
        return;
    }
    // The car is asked for again, because the player may have switched cars since SetPreRaceData
    // ran.
    CarSystem::CarDatabase_SO* car = GetPlayingCar();
    if (aISetterManager) {
        // The setter gets the car first, then chooses the opponents for the race.
        aISetterManager->SetSelectedCar(car);
        aISetterManager->SetAIs(*race);
    }
    activeRaceVariablesHolder->SetRaceSo(race);
    activeRaceVariablesHolder->SetTrackSo(race->Track());
    activeRaceVariablesHolder->SetSelectedCarDatabase(car);
    // Counts only a race further on than the last one played: with a last index of 2, starting
    // race 3 moves it and logs a first start, while playing race 3 again fails 3 < 3 and does
    // neither.
    if (category->LastPlayedIndex() < race->RaceIndex()) {
        category->SetLastPlayedIndex();
        if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
            analytics->LogRaceStartFirstTime(category->IdText(), category->LastPlayedIndex() + 1);
        }
    }
}

// The last step of a start. Every path either loads the race scene or queues the taunt, so the
// player isn't left in the menu after paying.
void RaceButton::CheckForBossTauntPopup() {
    CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder();
    if (category == nullptr || category->RaceCategory() != CarSystem::RaceCategory::Career) {
        LoadRaceScene();
        return;
    }
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    const CarSystem::Boss_Driver_SO* boss = nullptr;
    if (race != nullptr && !race->AICarHolderList().empty()) {
        // Only the first opponent counts as the boss. The cast gives nullptr for an ordinary
        // driver and for a missing one, so both take the branch below.
        boss = dynamic_cast<const CarSystem::Boss_Driver_SO*>(race->AICarHolderList().front().Driver());
    }
    if (boss == nullptr) {
        // A career race without a boss has nobody to taunt the player: straight to the race.
        engine::Debug::LogWarning("Race button: the career race " +
                                  (race != nullptr ? race->name : std::string()) +
                                  " has no boss as its first opponent");
        LoadRaceScene();
        return;
    }
    // The scene isn't loaded on this path; that is left to the popup. The payload travels in a
    // std::any, so the popup has to read it back as exactly BossTauntPopupData.
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::BossTauntPopup),
                                  std::any(BossTauntPopupData{boss, BossMessageType::BeforeRace}), false,
                                  false, 100, false);
}

// The controller and the opponents' setter need no remapping, as a copy starts without them.
void RaceButton::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(currencyText);
    map.Remap(difficulty);
}

} // namespace Zentavo::UI
