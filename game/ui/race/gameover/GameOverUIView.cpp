/*
 * Runs the game-over view through its three lifecycle steps. The first init reads the race from
 * the shared holder and wires the home button; each enable sets up the blur, counts the race, logs
 * the economy totals and listens for the fuel popup closing; disable drops that listener. The home
 * click then reads the same holder again to decide whether a boss taunt is queued.
 */
#include "game/ui/race/gameover/GameOverUIView.h"

#include "engine/ui/Button.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/drivers/Boss_Driver_SO.h"
#include "game/catalogue/races/AICarHolder.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/TrackConstants.h"
#include "game/race/cinematic/GameOverBlurCameraSetter.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/race/BossTauntPopup.h"

#include <string>

namespace Zentavo::UI {

// A copy is a new view: its wiring is copied, the race state is not.
GameOverUIView::GameOverUIView(const GameOverUIView& other)
    : ViewManagerBase(other), homeButton(other.homeButton),
      activeRaceVariablesHolder(other.activeRaceVariablesHolder) {}

void GameOverUIView::FirstInit() {
    ViewManagerBase::FirstInit();
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    // The answer is read once and kept, so the holder must already carry the race just run when
    // the first init comes. With no holder or no race it stays false.
    hasBeatOpponentObjective =
        race != nullptr &&
        race->GetObjectiveByType<InGameSystem::Objective::BeatOpponentObjective>() != nullptr;
    // Subscribing here rather than in OnEnableInit keeps it to one handler, however often the view
    // is enabled.
    if (engine::Button* home = homeButton.get()) {
        home->onClick.Subscribe(this, &GameOverUIView::CheckForBossTauntPopup);
    }
}

void GameOverUIView::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    const InGameSystem::TrackConstants* track = registry != nullptr ? registry->TrackConstants() : nullptr;
    // Registry, track and camera setter may each be missing; the blur is then left as it was.
    if (const auto* blur = track != nullptr ? track->gameOverBlurBlurCameraSetter.get() : nullptr) {
        const InGameSystem::GameOverBlurCameraSetter::Values values = blur->GetValues();
        EventManager::RefreshBlur(values.fieldOfView, values.position, values.rotation);
    }
    if (!raceCounted) {
        // Counted once per race: the view may be shown again after a popup.
        raceCounted = true;
        Common::GlobalVariablesHolder_SO::Instance().PlayedRaceCount += 1;
    }
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogEconomyCashEarning();
        analytics->LogEconomyGoldEarning();
        analytics->LogEconomyCashSpending();
        analytics->LogEconomyGoldSpending();
    }
    // The listener lives only while the view is enabled; OnDisableInit must name the same object
    // and method to remove it.
    EventManager::OnHideFuelCurrencyNotEnoughPopup.Subscribe(
        this, &GameOverUIView::OnHideFuelCurrencyNotEnoughPopup);
}

void GameOverUIView::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    EventManager::OnHideFuelCurrencyNotEnoughPopup.Unsubscribe(
        this, &GameOverUIView::OnHideFuelCurrencyNotEnoughPopup);
}

void GameOverUIView::OnHideFuelCurrencyNotEnoughPopup() {
    // The blur goes back on once that popup is hidden, since the view is still showing behind it.
    EventManager::BlurrViewEnabled(true);
}

void GameOverUIView::CheckForBossTauntPopup() {
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    const CarSystem::RaceCategoryListHolder_SO* category =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->SelectedRaceCategoryListHolder()
                                             : nullptr;
    // The empty-list test has to stay ahead of the front() call below, which is undefined on an
    // empty list.
    if (race == nullptr || category == nullptr ||
        category->RaceCategory() != CarSystem::RaceCategory::Career || race->AICarHolderList().empty()) {
        return;
    }
    // Only the first opponent entry can be the boss. The cast gives null for an ordinary driver
    // and for an entry with no driver.
    const auto* boss =
        dynamic_cast<const CarSystem::Boss_Driver_SO*>(race->AICarHolderList().front().Driver());
    if (boss == nullptr) {
        // Nobody to taunt the player.
        return;
    }
    // The message is named from the boss's side: all objectives met gives RaceLose, one failed
    // gives RaceWin.
    const BossMessageType message =
        race->IsAllObjectivesSuccess() ? BossMessageType::RaceLose : BossMessageType::RaceWin;
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::BossTauntPopup),
                                  std::any(BossTauntPopupData{boss, message}), false, true, BossTauntPriority,
                                  false);
}

} // namespace Zentavo::UI
