/*
 * Fills a map button from its race category and, on a press, makes that category the selected one
 * before asking for the category view. FirstInit settles what depends on the category being
 * finished: whether the button can be pressed and whether the dots and race count background show.
 * OnEnableInit refreshes the price, count and difficulty on each showing. The labels and images
 * are optional: each is checked before it is written.
 */
#include "game/ui/race/CategoryButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UIMessages.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/drivers/CalculateDifficulty.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/text/StringHelper.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/race/DifficultyUI.h"

#include <algorithm>
#include <cctype>

namespace Zentavo::UI {

std::string CategoryButton::PriceLine(const CarSystem::RaceCategoryListHolder_SO& category) {
    // The win cash is asked for the active race only after this check, so a finished category
    // never reaches the reward lookup. DONE itself is the fallback when the translation is
    // missing.
    if (category.IsCategoryFinished()) {
        return engine::Localization::Translate("DONE").value_or("DONE");
    }
    return std::string(Common::CurrencyStringConverter::CashCurrency()) +
           Common::StringHelper::Score(category.GetCashRewardValue(category.GetActiveRaceIndex(), true));
}

void CategoryButton::FirstInit() {
    Button_Base::FirstInit();
    if (raceCategoryListHolder == nullptr) {
        return;
    }
    // The result is kept for subclasses, which read it through IsCurrentCategoryFinished in their
    // own enable step. FirstInit must therefore run before theirs.
    isCurrentCategoryFinished = raceCategoryListHolder->IsCategoryFinished();
    if (DifficultyUI* badge = difficulty.get()) {
        badge->ShowDots(!isCurrentCategoryFinished);
    }
    if (engine::GameObject* background = raceCountBG.get()) {
        background->SetActive(!isCurrentCategoryFinished);
    }
    SetInteractable(!isCurrentCategoryFinished);
    if (engine::Image* background = priceBG.get()) {
        const auto& colours = Common::UIElementsConstantsHolder_SO::Instance().CarClassColorsDict();
        // A class without an entry in the colour table leaves the background as the layout made
        // it.
        if (const auto colour = colours.find(raceCategoryListHolder->CarClass()); colour != colours.end()) {
            background->color = colour->second;
        }
    }
}

void CategoryButton::OnEnableInit() {
    Button_Base::OnEnableInit();
    CarSystem::RaceCategoryListHolder_SO* category = raceCategoryListHolder;
    if (category == nullptr) {
        return;
    }
    CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
    // The race type of the active car is handed over before any text is written, because the
    // price, count and difficulty below are all read from this same category. With no active car
    // the type stays as it was.
    if (auto* grinder = dynamic_cast<CarSystem::MoneyGrinderRaceCategoryListHolder_SO*>(category)) {
        const CarSystem::CarDatabase_SO* active = cars != nullptr ? cars->ActiveCarDatabase() : nullptr;
        if (active != nullptr) {
            grinder->SetActiveRaceType(active->RaceType());
        }
    }
    if (engine::Text* label = priceText.get()) {
        label->SetText(PriceLine(*category));
    }
    if (engine::Text* label = raceCountText.get()) {
        // The index counts from zero and the label from one: index 3 of 10 races reads "4/10".
        label->SetText(std::to_string(category->GetActiveRaceIndex() + 1) + "/" +
                       std::to_string(category->RaceCount()));
    }
    DifficultyUI* badge = difficulty.get();
    if (badge == nullptr) {
        return;
    }
    const CarSystem::Race_SO_Base* race = category->ActiveRace();
    const auto* constants = CarSystem::CarSystemConstantsHolder_SO::Instance();
    // The badge shows LOCKED whenever there is nothing to rate: the category is finished, it has
    // no active race, or the race constants are not there. Returning here also protects the
    // dereferences of race and constants below.
    if (category->IsCategoryFinished() || race == nullptr || constants == nullptr ||
        constants->raceConstants == nullptr) {
        badge->Init(Common::Difficulty::LOCKED);
        return;
    }
    // The car is looked up by the race's type and the category's class, and stays null when there
    // is no car database. Calculate is called with that null too.
    const CarSystem::CarDatabase_SO* lastUsed =
        cars != nullptr ? cars->GetLastSelectedCar(race->RaceType(), category->CarClass()) : nullptr;
    badge->Init(CarSystem::CalculateDifficulty::Calculate(lastUsed, *category,
                                                          constants->raceConstants->categoryDifficultyTypes));
}

void CategoryButton::OnClick() {
    Button_Base::OnClick();
    if (raceCategoryListHolder == nullptr) {
        return;
    }
    if (InGameSystem::ActiveRaceVariablesHolder_SO* holder =
            InGameSystem::RacingSceneBuilder::ActiveRaceHolder()) {
        holder->SetSelectedRaceCategoryListHolder(raceCategoryListHolder);
    }
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        std::string name(Common::EnumName(raceCategoryListHolder->RaceCategory()));
        // The lambda takes an unsigned char because std::tolower is undefined for negative values,
        // which a plain char may hold.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::race, name);
    }
    // The category is chosen before the view opens, so the view reads the one just pressed.
    engine::UIMessages::Send(engine::ButtonMessage{OpenCategoryButtonName, OpenCategoryButtonCategory});
}

// Each weak reference held by the button is passed through the clone map, so a new reference field
// needs its own line here. The category pointer is left out, so a clone keeps pointing at the same
// category.
void CategoryButton::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(difficulty);
    map.Remap(raceCountText);
    map.Remap(priceText);
    map.Remap(priceBG);
    map.Remap(raceCountBG);
}

} // namespace Zentavo::UI
