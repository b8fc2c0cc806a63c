#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <vector>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class Race_SO_Base;
class RaceCategoryListHolder_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class CategoryCardsControllerBase;
class LayoutHelperManager;
class ObjectiveUI;
class RaceButton;
class RequirementUI;

// The view of one race category, opened from the map: its name, description and class, its races as
// cards, the active race's objectives (when the active car may race it) or requirements, its
// guaranteed bonus rewards, and one of three buttons: race, select another car, or the store's car
// list for this category.
class RaceCategoryUIViewManager final : public ViewManagerBase {
public:
    // Which of the three buttons the active race leads to.
    enum class Offer { Race, SelectCar, GoToStore };

    engine::WeakRef<engine::Image> carClassBG;
    engine::WeakRef<engine::Text> carClassText;
    engine::WeakRef<engine::Text> categoryNameText;
    engine::WeakRef<engine::Text> categoryInfoText;
    // The race button of the shown category: which of the kinds below fits its category.
    engine::WeakRef<RaceButton> raceButton;
    // Every kind of race button the view carries (plain, stock, sponsored, daily delivery).
    std::vector<engine::WeakRef<RaceButton>> raceButtons;
    engine::WeakRef<engine::Button> selectCarButton;
    engine::WeakRef<engine::GameObject> gotoStoreButton;
    engine::WeakRef<ObjectiveUI> objectiveUI;
    engine::WeakRef<RequirementUI> requirementUI;
    // The race cards of the shown category: which of the kinds below fits its category.
    engine::WeakRef<CategoryCardsControllerBase> raceCardsController;
    // Every kind of card row the view carries (numbered cards, the career's bosses).
    std::vector<engine::WeakRef<CategoryCardsControllerBase>> cardsControllers;
    engine::WeakRef<engine::GameObject> bonusRewards;
    engine::WeakRef<engine::GameObject> customizationItem;
    engine::WeakRef<engine::GameObject> performancePart;
    engine::WeakRef<engine::GameObject> blueprint;
    // The panels' layouts, rebuilt whenever what they show changes.
    std::vector<engine::WeakRef<LayoutHelperManager>> layoutHelperManagers;

    ~RaceCategoryUIViewManager() override;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void DealWithRequirementsAndObjectives();
    // Bound to the store button: the store's car list filtered to this category's class and race type.
    void OnGoToStoreButtonClick();

    CarSystem::RaceCategoryListHolder_SO* RaceCategory() const { return raceCategory; }
    Offer ShownOffer() const { return shownOffer; }

    // Whether the only thing missing is a car with enough VP: the race has VP requirements that no
    // owned car meets, while every other requirement is met by some car.
    static bool LacksOnlyVP(const CarSystem::Race_SO_Base& race);

protected:
    void OnBeforeComponentOnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnActiveCarChanged(CarSystem::CarDatabase_SO* car);
    void OnRaceCardAsButtonClicked(CarSystem::RaceCategoryListHolder_SO* category);
    void ShowBonusRewards();
    void ShowOffer(Offer offer, bool requirementAvailable);
    void ChooseRaceButton();
    void ChooseCardsController();
    void RebuildLayouts();

    CarSystem::RaceCategoryListHolder_SO* raceCategory = nullptr;
    Offer shownOffer = Offer::Race;
    bool listening = false;
};

} // namespace Zentavo::UI
