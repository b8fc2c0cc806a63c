/*
 * Fills the two racer panels and the win or lose panels the first time it is enabled, then passes
 * each enable and disable on to them. The racers' data comes from the active race holder, the
 * racing registry and the beat-opponent objective, if the race has one. That objective decides the
 * sides, while the result panels go by all objectives together. Photos are taken inside the
 * panels' Init, so the snapshot manager is set up before those calls and cleaned up after them.
 */
#include "game/ui/race/gameover/PlayerAndRivalUIOnGameOverManager.h"

#include "engine/ui/LayoutGroup.h"
#include "game/catalogue/races/AICarHolder.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/race/positions/CarRacePositionCalculator.h"
#include "game/ui/race/gameover/GameOverCarSnapshotManager.h"
#include "game/ui/race/gameover/WinLoseUI_Base.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::UI {

namespace {

// The driver of the race's first opponent entry with that car.
const CarSystem::Driver_SO* DriverOf(const CarSystem::Race_SO_Base& race,
                                     const CarSystem::CarDatabase_SO* car) {
    // Cars are matched by pointer, so if two opponents share a car the earlier entry's driver is
    // taken.
    for (const CarSystem::AICarHolder& entry : race.AICarHolderList()) {
        if (entry.CarDatabase() == car) {
            return entry.Driver();
        }
    }
    return nullptr;
}

} // namespace

void PlayerAndRivalUIOnGameOverManager::OnEnableInit() {
    ElementBase::OnEnableInit();
    // Filling must come before the enable calls below, which look at the active and show states it
    // sets. Later enables reuse the panels as they are.
    if (!racersDone) {
        InitRacers();
        InitResults();
        racersDone = true;
    }
    leftRacer.OnEnableInit();
    rightRacer.OnEnableInit();
    for (const auto& panel : winLoseUIList) {
        // Panels that do not show for this result are skipped.
        if (WinLoseUI_Base* alive = panel.get(); alive != nullptr && alive->ShowState()) {
            alive->OnEnableInit();
        }
    }
}

void PlayerAndRivalUIOnGameOverManager::OnDisableInit() {
    ElementBase::OnDisableInit();
    leftRacer.OnDisableInit();
    rightRacer.OnDisableInit();
    for (const auto& panel : winLoseUIList) {
        if (WinLoseUI_Base* alive = panel.get(); alive != nullptr && alive->Enabled()) {
            alive->OnDisableInit();
        }
    }
}

void PlayerAndRivalUIOnGameOverManager::InitRacers() {
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    CarSystem::CarDatabase_SO* playerCar =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->SelectedCarDatabase() : nullptr;
    const auto* positions = registry != nullptr
                                ? dynamic_cast<const InGameSystem::CarRacePositionCalculator*>(
                                      registry->CarRacePositionCalculator())
                                : nullptr;
    // Without a position calculator the player is put down as first; a missing time below becomes
    // 0.
    const int playerPosition = positions != nullptr ? positions->PlayerPosition() : 1;
    const auto* playerValues = registry != nullptr ? registry->PlayerActiveCarKarvoValuesHolder() : nullptr;
    const float playerTime = playerValues != nullptr ? playerValues->RaceFinishTime().Value : 0.0f;

    auto* rival = race != nullptr ? race->GetObjectiveByType<InGameSystem::Objective::BeatOpponentObjective>()
                                  : nullptr;
    GameOverCarSnapshotManager* snapshots = carSnapshotManager.get();
    if (snapshots != nullptr) {
        snapshots->Setup();
    }
    GameOverCarSnapshotManager* camera = snapshots;
    if (rival != nullptr) {
        CarSystem::CarDatabase_SO* rivalCar = rival->OpponentCarDatabase();
        const int rivalPosition = rival->OpponentRacePosition();
        const float rivalTime =
            rival->OpponentFinishTime() != nullptr ? rival->OpponentFinishTime()->Value : 0.0f;
        const CarSystem::Driver_SO* rivalDriver = DriverOf(*race, rivalCar);
        // The objective's verdict at the race end, from the two finish times.
        playerOnLeft = rival->AchievedControl();
        // Only the panels swap with the verdict; each racer's own figures stay together. If the
        // player loses, playerPanel is the right one.
        PlayerAndRivalLeftRightGameOver& playerPanel = playerOnLeft ? leftRacer : rightRacer;
        PlayerAndRivalLeftRightGameOver& rivalPanel = playerOnLeft ? rightRacer : leftRacer;
        // Set ahead of both Init calls, which choose the left or right photo by it.
        leftRacer.isLeftCar = true;
        rightRacer.isLeftCar = false;
        // The player gets the rival's time to work out the gap. The rival's call passes 0 instead,
        // as the gap is shown on the player's panel only.
        playerPanel.Init(true, playerCar, playerPosition, playerTime, rivalTime, true, nullptr, camera);
        rivalPanel.Init(false, rivalCar, rivalPosition, rivalTime, 0.0f, true, rivalDriver, camera);
    } else {
        playerOnLeft = true;
        // Only a lone racer changes the row's padding, and nothing here sets it back.
        if (engine::LayoutGroup* row = carImagesContainerHorizontalGroup.get()) {
            row->padding.left = SingleRacerLeftPadding;
        }
        leftRacer.isLeftCar = true;
        leftRacer.Init(true, playerCar, playerPosition, playerTime, 0.0f, false, nullptr, camera);
        // The null car switches this panel's picture and car information off; its details are
        // still initialised, with place 0 and time 0.
        rightRacer.Init(false, nullptr, 0, 0.0f, 0.0f, false, nullptr, camera);
    }
    // Both panels have taken their photos by now, so the snapshot manager can let go.
    if (snapshots != nullptr) {
        snapshots->CleanUp();
    }
    // Raised in both cases, even when there was no snapshot manager and so no photo.
    InGameSystem::EventManager::RenderTexturesAreDoneOnGameOver();
}

void PlayerAndRivalUIOnGameOverManager::InitResults() {
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    // A missing race counts as lost. The player can stand on the left and still get the loss:
    // beating the rival is not enough if another objective failed.
    const bool won = race != nullptr && race->IsAllObjectivesSuccess();
    for (const auto& panel : winLoseUIList) {
        if (WinLoseUI_Base* alive = panel.get()) {
            // Each panel gets the same result, whether it is for a win or a loss, and its
            // ShowState is asked only afterwards.
            alive->Init(won);
        }
    }
}

} // namespace Zentavo::UI
