/*
 * Runs the screen of one race category, from picking its widgets to deciding which button the
 * player gets. OnBeforeComponentOnEnable reads the selected category from the active race holder
 * and picks the race button and card row that suit it, so it has to run before OnEnableInit, which
 * passes that category on to them. DealWithRequirementsAndObjectives turns the active race's
 * requirement state into one Offer, and ShowOffer applies it to the buttons. A change of active
 * car or a click on a race card runs the same evaluation again. The listening flag keeps the event
 * subscriptions paired across enable, disable and destruction.
 */
#include "game/ui/race/RaceCategoryUIViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/unlock/Requirement_Base.h"
#include "game/catalogue/unlock/VPRequirement.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/ui/race/CareerCardsController.h"
#include "game/ui/race/CategoryRaceCardsController.h"
#include "game/ui/race/ObjectiveUI.h"
#include "game/ui/race/DailyCarDeliveryRaceButton.h"
#include "game/ui/race/RaceButton.h"
#include "game/ui/race/SponsoredRaceButton.h"
#include "game/ui/race/TimeLimitedRaceButton.h"
#include "game/ui/race/RequirementUI.h"

#include <stdexcept>
#include <typeinfo>

namespace Zentavo::UI {

using Common::RequirementMetState;

// The view can be destroyed while still enabled, without OnDisableInit having cleared the flag.
// The events hold handlers bound to this object, so they must be released here or a later event
// would call into a dead view.
RaceCategoryUIViewManager::~RaceCategoryUIViewManager() {
    if (listening) {
        CarSystem::EventManager::OnActiveCarChanged.Unsubscribe(
            this, &RaceCategoryUIViewManager::OnActiveCarChanged);
        EventManager::OnRaceCardAsButtonClicked.Unsubscribe(
            this, &RaceCategoryUIViewManager::OnRaceCardAsButtonClicked);
    }
}

// The category is read first because both Choose methods depend on it. Without a category all race
// buttons are hidden, the non-career card rows are shown, and the labels keep their present text.
void RaceCategoryUIViewManager::OnBeforeComponentOnEnable() {
    const InGameSystem::ActiveRaceVariablesHolder_SO* holder =
        InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    raceCategory = holder != nullptr ? holder->SelectedRaceCategoryListHolder() : nullptr;
    ChooseRaceButton();
    ChooseCardsController();
    if (raceCategory == nullptr) {
        return;
    }
    if (engine::Text* label = categoryNameText.get()) {
        label->SetText(raceCategory->CategoryName());
    }
    if (engine::Text* label = categoryInfoText.get()) {
        label->SetText(raceCategory->CategoryInfo());
    }
    if (engine::Text* label = carClassText.get()) {
        label->SetText(std::string(Common::EnumName(raceCategory->CarClass())));
    }
    if (engine::Image* background = carClassBG.get()) {
        const auto& colours = Common::UIElementsConstantsHolder_SO::Instance().CarClassColorsDict();
        // A class without an entry in the colour table leaves the badge in its present colour.
        if (const auto colour = colours.find(raceCategory->CarClass()); colour != colours.end()) {
            background->color = colour->second;
        }
    }
}

// Switches the card rows on or off by whether their kind matches the category, and keeps the first
// match as raceCardsController for the enable and disable steps.
void RaceCategoryUIViewManager::ChooseCardsController() {
    // The career shows its bosses; the other categories their numbered cards.
    const bool career =
        raceCategory != nullptr && raceCategory->RaceCategory() == CarSystem::RaceCategory::Career;
    // Cleared first, so that a row chosen for an earlier category is not kept when nothing fits
    // this one.
    raceCardsController = {};
    for (const auto& entry : cardsControllers) {
        CategoryCardsControllerBase* controller = entry.get();
        if (controller == nullptr) {
            continue;
        }
        // Two yes/no answers are compared. In a career, a CareerCardsController gives true == true
        // and fits, while a numbered row gives false == true and is hidden; in other categories
        // the results swap.
        const bool fits = (dynamic_cast<CareerCardsController*>(controller) != nullptr) == career;
        controller->gameObject()->SetActive(fits);
        if (fits && raceCardsController.get() == nullptr) {
            raceCardsController = entry;
        }
    }
}

// Picks the button by the type of the category holder and leaves at most one entry of raceButtons
// active. ShowOffer later switches only this chosen one, so the rejected kinds stay hidden.
void RaceCategoryUIViewManager::ChooseRaceButton() {
    // A category with a car of the day races it; one with a stock of plays counts them; the others
    // take the plain button.
    const auto fits = [this](const RaceButton& button) {
        const bool randomCar =
            dynamic_cast<const CarSystem::RandomCarRaceCategoryListHolder_SO*>(raceCategory);
        const bool limited =
            dynamic_cast<const CarSystem::TimeLimitedRaceCategoryListHolder_SO*>(raceCategory);
        // Tested before the stock case, so a holder that passes both casts gets a car-of-the-day
        // button.
        if (randomCar) {
            const bool sponsored = raceCategory->RaceCategory() == CarSystem::RaceCategory::Sponsored_Race;
            return sponsored ? dynamic_cast<const SponsoredRaceButton*>(&button) != nullptr
                             : dynamic_cast<const DailyCarDeliveryRaceButton*>(&button) != nullptr;
        }
        if (limited) {
            // The exact type is compared, because a dynamic_cast would also accept classes derived
            // from TimeLimitedRaceButton. For the plain button below this matters even more: all
            // entries are RaceButtons, so a cast would match whichever came first.
            return typeid(button) == typeid(TimeLimitedRaceButton);
        }
        return typeid(button) == typeid(RaceButton);
    };
    RaceButton* chosen = nullptr;
    for (const auto& entry : raceButtons) {
        if (RaceButton* button = entry.get()) {
            // Once a button is chosen, later entries fail the first test and are switched off. A
            // null category fails the second, and fits is never asked.
            const bool match = chosen == nullptr && raceCategory != nullptr && fits(*button);
            if (match) {
                chosen = button;
            }
            button->gameObject()->SetActive(match);
        }
    }
    // When nothing matched this stores an empty reference, which the other methods check before
    // use.
    raceButton = engine::WeakRef<RaceButton>(chosen);
}

void RaceCategoryUIViewManager::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    // A second enable without a disable between must not subscribe twice, or one event would run
    // the handlers twice.
    if (!listening) {
        CarSystem::EventManager::OnActiveCarChanged.Subscribe(this,
                                                              &RaceCategoryUIViewManager::OnActiveCarChanged);
        EventManager::OnRaceCardAsButtonClicked.Subscribe(
            this, &RaceCategoryUIViewManager::OnRaceCardAsButtonClicked);
        listening = true;
    }
    if (ObjectiveUI* objectives = objectiveUI.get()) {
        objectives->OnEnableInit();
    }
    if (CategoryCardsControllerBase* cards = raceCardsController.get()) {
        // The card row is given the category before the requirements are evaluated and before its
        // own OnEnableInit runs. The category may be null here.
        cards->Init(raceCategory);
    }
    DealWithRequirementsAndObjectives();
    if (CategoryCardsControllerBase* cards = raceCardsController.get()) {
        cards->OnEnableInit();
    }
    // Runs after ShowOffer has settled the button's visibility and availability, and does so
    // whichever offer is shown.
    if (RaceButton* button = raceButton.get()) {
        button->OnEnableInit();
    }
    ShowBonusRewards();
}

// Undoes OnEnableInit. The children are closed only if they report themselves enabled, so one that
// has already been disabled is not closed a second time.
void RaceCategoryUIViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    if (listening) {
        CarSystem::EventManager::OnActiveCarChanged.Unsubscribe(
            this, &RaceCategoryUIViewManager::OnActiveCarChanged);
        EventManager::OnRaceCardAsButtonClicked.Unsubscribe(
            this, &RaceCategoryUIViewManager::OnRaceCardAsButtonClicked);
        listening = false;
    }
    if (RaceButton* button = raceButton.get(); button != nullptr && button->Enabled()) {
        button->OnDisableInit();
    }
    if (CategoryCardsControllerBase* cards = raceCardsController.get();
        cards != nullptr && cards->Enabled()) {
        cards->OnDisableInit();
    }
    if (ObjectiveUI* objectives = objectiveUI.get(); objectives != nullptr && objectives->Enabled()) {
        objectives->OnDisableInit();
    }
}

// The car argument is not needed, since the evaluation looks up the car itself. ShowBonusRewards
// comes second because it ends by rebuilding the layouts, which then measure the panels just
// changed.
void RaceCategoryUIViewManager::OnActiveCarChanged(CarSystem::CarDatabase_SO* /*car*/) {
    DealWithRequirementsAndObjectives();
    ShowBonusRewards();
}

// The panels are refreshed for a click in any category, but the button is restarted only when the
// click belongs to the category on show and the button is enabled.
void RaceCategoryUIViewManager::OnRaceCardAsButtonClicked(CarSystem::RaceCategoryListHolder_SO* category) {
    DealWithRequirementsAndObjectives();
    ShowBonusRewards();
    // The race button shows the newly chosen race's price and difficulty.
    if (RaceButton* button = raceButton.get();
        button != nullptr && category == raceCategory && button->Enabled()) {
        button->OnDisableInit();
        button->OnEnableInit();
    }
}

// Returns true only if at least one VP requirement exists and none is met by a car. With VP at
// NONE and a class requirement at AnotherUserCarMeets the answer is true; if the class requirement
// is also NONE it is false. An empty list, or one without VP, gives false, and null entries are
// skipped.
bool RaceCategoryUIViewManager::LacksOnlyVP(const CarSystem::Race_SO_Base& race) {
    bool hasVP = false;
    for (const CarSystem::Requirement_Base* requirement : race.requirements.RequirementList()) {
        if (requirement == nullptr) {
            continue;
        }
        const bool metBySomeCar = requirement->IsRequirementMet() != RequirementMetState::NONE;
        if (dynamic_cast<const CarSystem::VPRequirement*>(requirement) != nullptr) {
            if (metBySomeCar) {
                return false;
            }
            hasVP = true;
        } else if (!metBySomeCar) {
            return false;
        }
    }
    return hasVP;
}

// Shows either the objectives or the requirements of the active race, then maps the requirement
// state and the VP check to an offer. Both panels are called each time with opposite flags, so
// that one closes as the other opens.
void RaceCategoryUIViewManager::DealWithRequirementsAndObjectives() {
    const CarSystem::Race_SO_Base* race = raceCategory != nullptr ? raceCategory->ActiveRace() : nullptr;
    if (race == nullptr) {
        // Without an active race the race button stays visible but unavailable, and the two panels
        // are not touched.
        ShowOffer(Offer::Race, false);
        return;
    }
    const RequirementMetState state = race->requirements.RequirementMetState();
    const bool carMeets = state == RequirementMetState::CurrentCarMeets;
    if (ObjectiveUI* objectives = objectiveUI.get()) {
        const InGameSystem::ActiveRaceVariablesHolder_SO* holder =
            InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
        CarSystem::CarDatabase_SO* car = holder != nullptr ? holder->SelectedCarDatabase() : nullptr;
        // The car selected for the race takes precedence; the active car of the catalogue stands
        // in when none is selected. The result may still be null when it reaches ShowPanel.
        if (car == nullptr) {
            const CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
            car = cars != nullptr ? cars->ActiveCarDatabase() : nullptr;
        }
        objectives->ShowPanel(carMeets, raceCategory, car);
    }
    if (RequirementUI* requirements = requirementUI.get()) {
        requirements->ShowPanel(!carMeets, race);
    }
    const bool vp = LacksOnlyVP(*race);
    switch (state) {
    case RequirementMetState::NONE:
        // If no car meets the race and more than VP is missing, the race's own setting decides.
        // True gives GoToStore; false gives the race button with availability false. If only VP is
        // missing, the player is sent to select a car instead.
        if (!vp) {
            const bool toStore = race->requirements.IfAllRequirementMetStateIsNoneShowGoToStoreButton();
            ShowOffer(toStore ? Offer::GoToStore : Offer::Race, toStore);
            return;
        }
        ShowOffer(Offer::SelectCar, true);
        return;
    case RequirementMetState::AnotherUserCarMeets:
        ShowOffer(Offer::SelectCar, true);
        return;
    case RequirementMetState::CurrentCarMeets:
        // An unmet VP requirement outranks the combined state, so even a current car that meets
        // the race leads to car selection when vp is true.
        ShowOffer(vp ? Offer::SelectCar : Offer::Race, true);
        return;
    }
    // Reached only for a value outside the three cases. The panels have been updated by then, but
    // shownOffer still holds the previous offer.
    throw std::out_of_range("RaceCategoryUIViewManager: unknown requirement state");
}

// The single place that switches the three buttons. Each is compared with the same offer, so at
// most one is on, and a missing widget is skipped.
void RaceCategoryUIViewManager::ShowOffer(Offer offer, bool requirementAvailable) {
    shownOffer = offer;
    if (RaceButton* button = raceButton.get()) {
        button->gameObject()->SetActive(offer == Offer::Race);
        // A race no owned car may enter, with no store offer, stays on screen but cannot be pressed.
        button->RequirementAvailableChanged(requirementAvailable);
    }
    if (engine::Button* select = selectCarButton.get()) {
        select->gameObject()->SetActive(offer == Offer::SelectCar);
    }
    if (engine::GameObject* store = gotoStoreButton.get()) {
        store->SetActive(offer == Offer::GoToStore);
    }
}

void RaceCategoryUIViewManager::RebuildLayouts() {
    for (const auto& entry : layoutHelperManagers) {
        if (LayoutHelperManager* layout = entry.get()) {
            layout->EnableAndDisableLayoutImmediately();
        }
    }
}

// Lights one mark for each kind of reward the active race is certain to give. For the career or a
// null category the panel and marks are left as they are and only the layouts are rebuilt.
void RaceCategoryUIViewManager::ShowBonusRewards() {
    if (raceCategory == nullptr || raceCategory->RaceCategory() == CarSystem::RaceCategory::Career) {
        RebuildLayouts();
        return;
    }
    engine::GameObject* marks[] = {blueprint.get(), performancePart.get(), customizationItem.get()};
    // All marks go off first, so those lit for the previously active race do not remain.
    for (engine::GameObject* mark : marks) {
        if (mark != nullptr) {
            mark->SetActive(false);
        }
    }
    bool any = false;
    const CarSystem::Race_SO_Base* race = raceCategory->ActiveRace();
    if (race != nullptr) {
        for (const Common::PotentialReward& entry : race->rewards) {
            // The comparison is exact: an entry at 99.5 is skipped, and only 100 counts as
            // guaranteed.
            if (entry.Probability() != 100.0f || entry.Reward() == nullptr) {
                continue;
            }
            for (const StoreSystem::CardType type : entry.Reward()->GetGuaranteedRewardTypes()) {
                engine::GameObject* mark = nullptr;
                switch (type) {
                case StoreSystem::CardType::CAR:
                    mark = blueprint.get();
                    break;
                case StoreSystem::CardType::PERFORMANCE_PART:
                    mark = performancePart.get();
                    break;
                case StoreSystem::CardType::CUSTOMIZATION_ITEM:
                    mark = customizationItem.get();
                    break;
                default:
                    break;
                }
                // Card types without a mark, or whose widget is absent, do not set any, so the
                // panel cannot open with nothing lit in it.
                if (mark != nullptr) {
                    mark->SetActive(true);
                    any = true;
                }
            }
        }
    }
    if (engine::GameObject* panel = bonusRewards.get()) {
        panel->SetActive(any);
    }
    // Comes last because switching marks and the panel changes what the layouts have to measure.
    RebuildLayouts();
}

// Fills the filter shared with the store view and plays the click sound. The filter is static and
// outlives this view, so the fields the store may have kept from an earlier visit are overwritten
// or cleared here.
void RaceCategoryUIViewManager::OnGoToStoreButtonClick() {
    if (raceCategory == nullptr) {
        return;
    }
    const CarSystem::Race_SO_Base* race = raceCategory->ActiveRace();
    AllCarsStoreData& filter = AllCarsStoreViewManager::SharedData;
    filter.CarIdToShow.clear();
    filter.UseCarClassAsFilter = true;
    filter.CarClass = raceCategory->CarClass();
    filter.UseCarManufacturerAsFilter = false;
    filter.CarManufacturer = {};
    filter.UseRaceTypeAsFilter = true;
    filter.RaceType = race != nullptr ? race->RaceType() : Common::RaceType{};
    filter.overrideList = false;
    filter.overridenCarList.clear();
    if (Common::AudioPlayerUI_SO* player = Common::AudioPlayerUI_SO::Instance()) {
        player->PlayButtonClick02();
    }
}

// Points the references of a cloned view at the clone's own widgets. A new reference field has to
// be added here too, or the clone would keep using the widget of its source. raceCategory is left
// out because it is read again in OnBeforeComponentOnEnable.
void RaceCategoryUIViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(carClassBG);
    map.Remap(carClassText);
    map.Remap(categoryNameText);
    map.Remap(categoryInfoText);
    map.Remap(raceButton);
    // Taken by non-const reference, since Remap has to change the stored entry and not a copy.
    for (auto& button : raceButtons) {
        map.Remap(button);
    }
    map.Remap(selectCarButton);
    map.Remap(gotoStoreButton);
    map.Remap(objectiveUI);
    map.Remap(requirementUI);
    map.Remap(raceCardsController);
    for (auto& controller : cardsControllers) {
        map.Remap(controller);
    }
    map.Remap(bonusRewards);
    map.Remap(customizationItem);
    map.Remap(performancePart);
    map.Remap(blueprint);
    for (auto& layout : layoutHelperManagers) {
        map.Remap(layout);
    }
}

} // namespace Zentavo::UI
