/*
 * Runs the end of a race for the player's car. The finish event is filtered down to that car, then
 * a coroutine ends the race for everyone, pays and records the result, grants experience and hands
 * over to the game-over screens. The coroutine and the camera event share only the
 * isGameOverCameraIsDone flag, which one sets and the other checks once a frame. The payout must
 * come before the experience, which needs its result.
 */
#include "game/race/gameover/GameOverManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/services/AnalyticsManager.h"

#include <algorithm>

namespace Zentavo::InGameSystem {

namespace {

using CommonEvents = Common::EventManager;
using RaceEvents = Events::EventManager;

ActiveRaceVariablesHolder_SO* Holder() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    return registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
}

} // namespace

void GameOverManager::OnEnableInit() {
    RaceEvents::OnRaceIsOverForCar.Subscribe(this, &GameOverManager::EventManagerOnRaceIsOverForCar);
}

// The camera subscription is made inside the coroutine, not in OnEnableInit, so both are dropped
// here whether or not the end sequence ever started.
void GameOverManager::OnDisableInit() {
    RaceEvents::OnRaceIsOverForCar.Unsubscribe(this, &GameOverManager::EventManagerOnRaceIsOverForCar);
    RaceEvents::OnGameOverCameraIsDone.Unsubscribe(this,
                                                   &GameOverManager::EventManagerOnOnGameOverCameraIsDone);
}

void GameOverManager::EventManagerOnRaceIsOverForCar(engine::Transform* car,
                                                     Common::FloatVariable* raceTime) {
    (void)raceTime;
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    const CarSystem::CarDatabase_SO* player = holder != nullptr ? holder->SelectedCarDatabase() : nullptr;
    // A missing holder or car leaves player null, so the report is ignored instead of being taken
    // for the player's finish.
    if (car == nullptr || player == nullptr || car != player->RuntimeTransform() || ending) {
        return;
    }
    RaceEvents::OnRaceIsOverForCar.Unsubscribe(this, &GameOverManager::EventManagerOnRaceIsOverForCar);
    StartRaceEndSequence();
}

void GameOverManager::StartRaceEndSequence() {
    // Set before the coroutine starts. When this method is called directly the finish subscription
    // is still in place, and this flag makes the handler ignore the player's later finish.
    ending = true;
    StartCoroutine(RaceEndSequence());
}

void GameOverManager::EventManagerOnOnGameOverCameraIsDone() {
    isGameOverCameraIsDone = true;
}

engine::Routine GameOverManager::RaceEndSequence() {
    // Subscribed before RaceEnd goes out, so a camera that finishes during the frames before the
    // wait loop is still recorded in the flag.
    RaceEvents::OnGameOverCameraIsDone.Subscribe(this,
                                                 &GameOverManager::EventManagerOnOnGameOverCameraIsDone);
    co_await engine::NextFrame{1};

    RaceEvents::RaceEnd();
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    if (Common::AudioPlayerRace_SO* sound = registry != nullptr ? registry->AudioPlayerRace_SO() : nullptr) {
        sound->PlayRaceOver();
    }
    co_await engine::NextFrame{1};

    const bool raceWon = DealWithRaceCategory();
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    GrantExperience(holder != nullptr ? holder->SelectedRaceCategoryListHolder() : nullptr, raceWon);
    float timer = 0.0f;
    bool firstFrame = true;
    // Checks once per frame. With steps of 0.5 s the timer reaches 2.0 after four waits and the
    // fifth pass leaves; a camera already done leaves on the first pass without waiting. Unscaled
    // time keeps the limit running while the game's time scale is 0.
    while (true) {
        if (!firstFrame && timer >= HandOverSeconds) {
            break;
        }
        if (isGameOverCameraIsDone) {
            break;
        }
        firstFrame = false;
        timer += engine::Time::unscaledDeltaTime;
        co_await engine::NextFrame{1};
    }
    RaceEvents::StartGameOverUISequence();
}

bool GameOverManager::DealWithRaceCategory() {
    ActiveRaceVariablesHolder_SO* holder = Holder();
    CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    CarSystem::RaceCategoryListHolder_SO* category =
        holder != nullptr ? holder->SelectedRaceCategoryListHolder() : nullptr;
    // Without a race there are no objectives to fail, so it counts as won.
    won = race == nullptr || race->IsAllObjectivesSuccess();
    if (category == nullptr) {
        engine::Debug::LogError("The race has no race list to pay from; nothing is paid");
        // Marks the step as done even though no money moved; streaks, finish count and saves are
        // skipped as well.
        paid = true;
        return won;
    }
    // Read before SetNextRace below, so the reward belongs to the race just driven. A lost race is
    // paid too, at the value the category gives for a loss.
    const float reward = category->GetCashRewardValue(category->GetActiveRaceIndex(), won);
    holder->SetRaceCashReward(reward);
    Common::Currency::LocalCurrencyManager_SO::Instance().Add(Common::LocalCurrencyType::CASH, reward);

    Common::GlobalVariablesHolder_SO& globals = Common::GlobalVariablesHolder_SO::Instance();
    if (won) {
        // Winning a race other than the category's active one pays and counts for the streak but
        // does not move the category on.
        if (race != nullptr && race == category->ActiveRace()) {
            category->SetNextRace();
        }
        ++globals.WinStreak;
        globals.LoseStreak = 0;
    } else {
        globals.WinStreak = 0;
        ++globals.LoseStreak;
        Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
        // Equality rather than "at least" logs once per losing run: the second loss in a row
        // reports, the third does not, and a win starts the count again.
        if (globals.LoseStreak == LoseStreakToLog && analytics != nullptr) {
            analytics->LogConsecutiveFails();
        }
    }
    category->IncreaseRaceFinishCount();

    SaveSystem::SaveManager& saves = SaveSystem::SaveManager::Instance();
    // Requested after the category, streaks and finish count have changed, so the saves include
    // them.
    if (SaveSystem::SaveableDatabaseRootOnly_Base* lists = saves.AllRaceListHoldersSO()) {
        lists->SaveAtEndOfTheFrame();
    }
    globals.SaveAtEndOfTheFrame();
    paid = true;
    return won;
}

void GameOverManager::GrantExperience(const CarSystem::RaceCategoryListHolder_SO* category, bool won) {
    if (category == nullptr) {
        return;
    }
    // Past the category's last race the index is one beyond the list: the last race's value counts.
    const int last = std::max(category->RaceCount() - 1, 0);
    // With five races and an index of 5, last is 4 and the index becomes 4. An empty list gives
    // last = 0, not -1.
    const int index = std::min(category->GetActiveRaceIndex(), last);
    // Experience is half the cash value: 1000 cash gives 500.
    CommonEvents::PlayerEarnedXp(0.5f * category->GetCashRewardValue(index, won));
}

} // namespace Zentavo::InGameSystem
