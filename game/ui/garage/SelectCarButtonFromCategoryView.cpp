/*
 * Gathers what the car choice needs from the selected category's active race and queues the popup
 * with it. A click does nothing more than the base handling if there is no holder, category or
 * active race. An empty car list is still sent, and SelectCarPopUp then shows its no-car message.
 */
#include "game/ui/garage/SelectCarButtonFromCategoryView.h"

#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/unlock/RequirementAndLogicalOperator.h"
#include "game/catalogue/unlock/VPRequirement.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/SelectCarPopUpData.h"

namespace Zentavo::UI {

void SelectCarButtonFromCategoryView::OnClick() {
    Button_Base::OnClick();
    const InGameSystem::ActiveRaceVariablesHolder_SO* holder =
        InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    CarSystem::RaceCategoryListHolder_SO* category =
        holder != nullptr ? holder->SelectedRaceCategoryListHolder() : nullptr;
    const CarSystem::Race_SO_Base* race = category != nullptr ? category->ActiveRace() : nullptr;
    if (race == nullptr) {
        return;
    }
    SelectCarPopUpData popupData;
    for (CarSystem::CarDatabase_SO* car : race->requirements.GetAvailableCars()) {
        popupData.carList.push_back(car);
    }
    popupData.raceCategoryListHolder = category;
    const auto* vp = race->requirements.GetRequirementByType<CarSystem::VPRequirement>();
    // -1 stands for a race without a vehicle point demand.
    popupData.targetVp = vp != nullptr ? vp->VP() : -1;
    // std::any keeps its own copy of the data, so the local may go out of scope; the reader has to
    // ask for exactly SelectCarPopUpData.
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::SelectCarPopUp), std::any(popupData),
                                  false);
}

} // namespace Zentavo::UI
