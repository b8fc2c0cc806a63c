/*
 * Logs the quit of the active race when the button is clicked, with the category's id and its last
 * played index plus one, so index 0 is logged as 1; without an analytics manager or a category
 * nothing is logged.
 */
#include "game/ui/race/gameover/QuitRaceButton.h"

#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/services/AnalyticsManager.h"

namespace Zentavo::UI {

void QuitRaceButton::OnQuitRaceButtonClick() {
    const CarSystem::RaceCategoryListHolder_SO* category =
        InGameSystem::RacingSceneBuilder::ActiveRaceHolder()->SelectedRaceCategoryListHolder();
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
        analytics != nullptr && category != nullptr) {
        analytics->LogRaceQuit(category->IdText(), category->LastPlayedIndex() + 1);
    }
}

} // namespace Zentavo::UI
