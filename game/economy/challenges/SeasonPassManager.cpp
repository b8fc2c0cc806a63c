/*
 * Connects the saved season record to the current season and keeps its challenges registered as
 * days and weeks pass. A backend login triggers the request for the season list; the answer is
 * stored as text and parsed by the next GetSeasonPassData, which binds the record, draws
 * challenges if the season is new and registers those that are due. A failed request binds the
 * season already in the holder instead. After that the two timers drive the changes, and XP and
 * challenge progress lead to saves. Challenges are owned by the record while controllers work on
 * references to them, so they are unregistered before their group is replaced.
 */
#include "game/economy/challenges/SeasonPassManager.h"

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/challenges/ChallengesManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/economy/season/SeasonPassData.h"
#include "game/economy/season/SeasonPassHolder_SO.h"
#include "game/economy/season/SeasonPassLevelData.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <cmath>

namespace Zentavo::Managers {

using StoreSystem::SeasonPassAllChallenges;
using StoreSystem::SeasonPassChallengeGroup;
using StoreSystem::SeasonPassData;
using StoreSystem::SeasonPassLevelData;

// Replaces the whole set of services. It has to run before the login event, because the login
// handler looks at requestJSONData at that moment.
void SeasonPassManager::SetServices(Services services) {
    InstalledServices() = std::move(services);
}

SeasonPassManager::Services& SeasonPassManager::InstalledServices() {
    // A function-local static is created on first use, so services can be installed before any
    // manager exists and whatever the order of static initialisation.
    static Services services;
    return services;
}

// The record is looked up afresh on each use and may be null, so callers test it before touching
// it.
SeasonPassLevelData* SeasonPassManager::Record() {
    return SeasonPassLevelData::SavedRecord();
}

void SeasonPassManager::SaveStoreVariables() {
    StoreSystem::StoreVariables_SO::Instance().SaveAtEndOfTheFrame();
}

engine::WeakRef<SeasonPassManager> SeasonPassManager::Self() {
    return engine::WeakRef<SeasonPassManager>(this);
}

void SeasonPassManager::InitAwake() {
    const ReferenceManager_Global* registry = ReferenceManager_Global::Instance();
    // The registry's manager is preferred; a component on the same object is the fallback. If both
    // are absent the season still binds, but DrawGroup returns empty groups.
    challengesManager = registry != nullptr ? registry->challengesManager.get() : nullptr;
    if (challengesManager == nullptr && gameObject() != nullptr)
        challengesManager = gameObject()->GetComponent<ChallengesManager>();
    if (challengesManager == nullptr) {
        engine::Debug::LogError(
            "SeasonPassManager: no ChallengesManager on the global object; no challenges are drawn");
    }
    isReady = false;
    isDataProcessed = false;
    ListenToLogin();
}

void SeasonPassManager::ListenToLogin() {
    // The flag keeps the handler from being subscribed twice, since this runs both at start and
    // after a failed request.
    if (!listeningToLogin) {
        InGameSystem::EventManager::OnCloudBackendLoginSuccess.Subscribe(
            Self(), &SeasonPassManager::EventManager_OnCloudBackendLoginSuccess);
        listeningToLogin = true;
    }
}

void SeasonPassManager::OnEnableInit() {
    Common::EventManager::OnPlayerEarnedXp.Subscribe(Self(),
                                                     &SeasonPassManager::EventManager_OnPlayerEarnedXp);
    // Challenge progress lives in the season record, so it is saved like every other change of it.
    Common::ChallengeController::OnChallengeProgress.Subscribe(Self(),
                                                               &SeasonPassManager::OnChallengeProgress);
}

void SeasonPassManager::OnDisableInit() {
    Common::EventManager::OnPlayerEarnedXp.Unsubscribe(Self(),
                                                       &SeasonPassManager::EventManager_OnPlayerEarnedXp);
    Common::ChallengeController::OnChallengeProgress.Unsubscribe(Self(),
                                                                 &SeasonPassManager::OnChallengeProgress);
    if (listeningToLogin) {
        InGameSystem::EventManager::OnCloudBackendLoginSuccess.Unsubscribe(
            Self(), &SeasonPassManager::EventManager_OnCloudBackendLoginSuccess);
        listeningToLogin = false;
    }
    // The challenges belong to the record, so the controllers must let go of them when the manager
    // stops.
    UnRegisterAllChallenges();
}

void SeasonPassManager::EventManager_OnCloudBackendLoginSuccess() {
    // Dropping the subscription first means a second login does not ask for the list again.
    // OnSeasonPassDataFailed subscribes once more when a retry is wanted.
    InGameSystem::EventManager::OnCloudBackendLoginSuccess.Unsubscribe(
        Self(), &SeasonPassManager::EventManager_OnCloudBackendLoginSuccess);
    listeningToLogin = false;
    const Services& services = InstalledServices();
    if (!services.requestJSONData) {
        return;
    }
    // The answer may come after the manager is gone.
    const engine::WeakRef<SeasonPassManager> self = Self();
    services.requestJSONData(
        remoteDataString,
        [self](const std::string& text) {
            if (SeasonPassManager* manager = self.get()) {
                manager->OnSeasonPassDataReceived(text);
            }
        },
        false,
        [self](const std::string& reason) {
            if (SeasonPassManager* manager = self.get()) {
                manager->OnSeasonPassDataFailed(reason);
            }
        });
}

// Stores the list, then lets GetSeasonPassData parse and bind it. If the timers were already set
// up after an earlier failure, it returns early, and the text waits for the next caller of
// GetSeasonPassData.
void SeasonPassManager::OnSeasonPassDataReceived(const std::string& text) {
    seasonPassDataString = text;
    isReady = true;
    // A list that arrives after a failed request replaces the season bound in the meantime.
    isDataProcessed = false;
    if (timerChecked) {
        return;
    }
    // This call is what processes the new text, so it must come before Record() is read for the
    // log and before SetUpTimers, which needs the drawn challenges.
    const SeasonPassData* season = GetSeasonPassData();
    if (season == nullptr) {
        return;
    }
    const Services& services = InstalledServices();
    if (services.logSeasonPassData && Record() != nullptr) {
        services.logSeasonPassData(season->ID(), Record()->IsPremium());
    }
    SetUpTimers();
}

const SeasonPassData* SeasonPassManager::GetSeasonPassData() {
    if (seasonPassHolder == nullptr) {
        return nullptr;
    }
    // The text is handled once per arrival. Even unreadable text is cleared and marked as
    // processed, so later calls neither parse it again nor repeat the error.
    if (isReady && !isDataProcessed) {
        if (!seasonPassHolder->FromTitleData(seasonPassDataString)) {
            engine::Debug::LogError(
                "SeasonPassManager: the season title data could not be read; no season is current");
        }
        seasonPassDataString.clear();
        BindCurrentSeason();
        isDataProcessed = true;
    }
    return seasonPassHolder->GetCurrentSeasonPassData();
}

void SeasonPassManager::BindCurrentSeason() {
    // Asks the holder directly. GetSeasonPassData would enter this method again, because
    // isDataProcessed is still false while it is binding.
    const SeasonPassData* season =
        seasonPassHolder == nullptr ? nullptr : seasonPassHolder->GetCurrentSeasonPassData();
    SeasonPassLevelData* record = Record();
    if (season == nullptr || record == nullptr) {
        return;
    }
    // Must come before the record changes: drawing a new season replaces the challenge objects
    // that the controllers still refer to.
    UnRegisterAllChallenges();
    // True means the record has moved to a new season and needs new challenges. Otherwise the
    // saved ones stay, with their progress, and are only registered again.
    if (record->SetSeasonPass(*season)) {
        record->SetSeasonPassChallenges(DrawSeasonChallenges(*season));
    }
    SaveStoreVariables();
    RegisterDueChallenges();
}

void SeasonPassManager::OnSeasonPassDataFailed(const std::string& reason) {
    engine::Debug::LogWarning("SeasonPassManager: the season list could not be fetched (" + reason +
                              "); the season shipped with the game is used until the next login");
    // Offline the player still gets the shipped season's challenges and their timers.
    if (!isReady) {
        BindCurrentSeason();
        if (!timerChecked) {
            SetUpTimers();
        }
    }
    ListenToLogin();
}

Common::RewardList SeasonPassManager::TryClaim() {
    Common::RewardList claimed;
    SeasonPassLevelData* record = Record();
    const SeasonPassData* season = GetSeasonPassData();
    if (record == nullptr || season == nullptr) {
        return claimed;
    }
    // A negative level is raised to 0, since converting it to an unsigned type would give a huge
    // loop bound.
    const auto level = static_cast<std::size_t>(std::max(record->CurrentLevel().Value, 0));
    std::vector<bool>& normal = record->NormalClaimed();
    std::vector<bool>& extra = record->ExtraClaimed();
    const Common::RewardList& free = season->StandartRewards();
    const Common::RewardList& elite = season->ExtraRewards();
    // Level 3 covers indexes 0, 1 and 2. The size check also stops the loop at the end of the
    // claim flags when the level goes beyond them.
    for (std::size_t i = 0; i < level && i < normal.size(); ++i) {
        if (!normal[i]) {
            // The flag is set even where the list has no reward, so that level counts as claimed
            // from then on.
            normal[i] = true;
            if (i < free.size() && free[i] != nullptr) {
                claimed.push_back(free[i]);
            }
        }
        // A season whose elite list is shorter than its levels simply has no elite reward there.
        if (record->IsPremium() && i < extra.size() && !extra[i]) {
            extra[i] = true;
            if (i < elite.size() && elite[i] != nullptr) {
                claimed.push_back(elite[i]);
            }
        }
    }
    SaveStoreVariables();
    return claimed;
}

double SeasonPassManager::GetLevelUnlockPrice() const {
    const SeasonPassLevelData* record = Record();
    // The price is one unit per XP point: a requirement of 500 costs 500.0. Without a record it is
    // 0.
    return record == nullptr ? 0.0 : static_cast<double>(record->XpForNextLevel());
}

// No season is needed here, so XP earned before the list arrives still goes into the record.
void SeasonPassManager::EventManager_OnPlayerEarnedXp(float xp) {
    if (SeasonPassLevelData* record = Record()) {
        record->AddXP(xp);
        SaveStoreVariables();
    }
}

std::unique_ptr<SeasonPassAllChallenges>
SeasonPassManager::DrawSeasonChallenges(const SeasonPassData& season) {
    const double days = (season.EndTime() - season.StartTime()).TotalDays();
    // Seeding directly before the weekly draws makes them repeatable. Any other draw placed
    // between this line and the end of the loop would shift the weeks that follow.
    engine::Random::InitState(season.Seed());
    // A begun week gets its own group, and one is added even when the days divide evenly: 30 days
    // give floor(5.29) = 5 groups, and 28 days also give 5. An end far enough before the start
    // would give a negative count, which becomes 0.
    const int weeks = std::max(0, static_cast<int>(std::floor(days / 7.0 + 1.0)));
    std::vector<SeasonPassChallengeGroup> weekly;
    for (int week = 0; week < weeks; ++week) {
        weekly.push_back(DrawGroup(GroupChallengeCount));
    }
    const engine::DateTime localNow = engine::Clock::NowUtc() + engine::Clock::LocalOffsetNow();
    // Leaves the season's fixed sequence, so the daily group does not depend on the season seed
    // alone. The mask keeps the low 32 bits of the tick count, the part that changes fastest.
    engine::Random::InitState(static_cast<int>(static_cast<std::uint32_t>(localNow.Ticks() & 0xFFFFFFFF)));
    SeasonPassChallengeGroup daily = DrawGroup(GroupChallengeCount);
    return std::make_unique<SeasonPassAllChallenges>(std::move(weekly), std::move(daily));
}

SeasonPassChallengeGroup SeasonPassManager::DrawGroup(int count) {
    std::vector<std::unique_ptr<Common::Challenge>> challenges;
    for (int i = 0; i < count && challengesManager != nullptr; ++i) {
        // A draw without a description is skipped, not repeated, so a group may hold fewer than
        // count challenges.
        if (auto description = challengesManager->GetRandomChallenge()) {
            challenges.push_back(std::make_unique<Common::Challenge>(std::move(description)));
        }
    }
    return SeasonPassChallengeGroup(std::move(challenges));
}

// Expects that nothing is registered yet; its callers run UnRegisterAllChallenges first.
void SeasonPassManager::RegisterDueChallenges() {
    SeasonPassLevelData* record = Record();
    SeasonPassAllChallenges* all = record == nullptr ? nullptr : record->GetSeasonPassAllChallenges();
    const SeasonPassData* season =
        seasonPassHolder == nullptr ? nullptr : seasonPassHolder->GetCurrentSeasonPassData();
    // Once the season is over nothing of it can make progress any more.
    if (all == nullptr || challengesManager == nullptr || season == nullptr) {
        return;
    }
    for (const auto& challenge : all->DailyChallenges.Challenges) {
        if (challenge != nullptr) {
            challengesManager->RegisterChallenge(*challenge);
        }
    }
    const int currentWeek = season->CurrentWeek();
    // Weeks count from 0 here: with CurrentWeek() at 2, groups 0, 1 and 2 are registered, as far
    // as they exist. Earlier weeks stay open for progress.
    for (int week = 0; week <= currentWeek && week < static_cast<int>(all->WeeklyChallenges.size()); ++week) {
        for (const auto& challenge : all->WeeklyChallenges[static_cast<std::size_t>(week)].Challenges) {
            if (challenge != nullptr) {
                challengesManager->RegisterChallenge(*challenge);
            }
        }
    }
}

// Goes through all weeks instead of only the due ones and asks for no season, so it also works
// after the season has ended or the current week has changed.
void SeasonPassManager::UnRegisterAllChallenges() {
    SeasonPassLevelData* record = Record();
    SeasonPassAllChallenges* all = record == nullptr ? nullptr : record->GetSeasonPassAllChallenges();
    if (all == nullptr || challengesManager == nullptr) {
        return;
    }
    for (const auto& challenge : all->DailyChallenges.Challenges) {
        if (challenge != nullptr) {
            challengesManager->UnRegisterChallenge(*challenge);
        }
    }
    for (const SeasonPassChallengeGroup& group : all->WeeklyChallenges) {
        for (const auto& challenge : group.Challenges) {
            if (challenge != nullptr) {
                challengesManager->UnRegisterChallenge(*challenge);
            }
        }
    }
}

void SeasonPassManager::SetUpTimers() {
    SeasonPassLevelData* record = Record();
    SeasonPassAllChallenges* all = record == nullptr ? nullptr : record->GetSeasonPassAllChallenges();
    const SeasonPassData* season =
        seasonPassHolder == nullptr ? nullptr : seasonPassHolder->GetCurrentSeasonPassData();
    // Leaving here keeps timerChecked false, so a later call can still set the timers up.
    if (all == nullptr || season == nullptr) {
        return;
    }
    const engine::WeakRef<SeasonPassManager> self = Self();
    // Only a record without a daily timer starts a full day. A timer already in the record keeps
    // its remaining time and is just put on the list if it is not there.
    if (all->DailyChallengesTimer == nullptr) {
        all->DailyChallengesTimer =
            Common::UnbiasedTimerObject::CreateTimerObject(std::string(DailyTimerId), DailySeconds);
        Common::EventManager::AddUnbiasedTimedObjectToList(all->DailyChallengesTimer, false);
        SaveStoreVariables();
    } else if (!all->DailyChallengesTimer->IsTimerOnList) {
        Common::EventManager::AddUnbiasedTimedObjectToList(all->DailyChallengesTimer, false);
    }
    // The shared pointer keeps the timer alive even if the record replaces its challenge set.
    dailyTimer = all->DailyChallengesTimer;
    dailyTimer->OnTimerFinished.Subscribe(self, &SeasonPassManager::OnDailyTimerFinished);

    // The weekly end comes from the season's dates, so creating this timer again loses nothing.
    all->NextWeeklyChallengeTimer = Common::UnbiasedTimerObject::CreateTimerObject(
        std::string(WeeklyTimerId), season->NextWeekStartTime());
    Common::EventManager::AddUnbiasedTimedObjectToList(all->NextWeeklyChallengeTimer, false);
    weeklyTimer = all->NextWeeklyChallengeTimer;
    weeklyTimer->OnTimerFinished.Subscribe(self, &SeasonPassManager::OnWeeklyTimerFinished);
    timerChecked = true;
}

void SeasonPassManager::OnDailyTimerFinished(Common::UnbiasedTimerObject& timer) {
    // The new day counts from now, not from the old end: a timer handled three days late brings
    // one new group and a full 24 hours, not three draws.
    timer.SetEndDateTime(Common::OnlineTime::Instance().Now() + engine::TimeSpan::FromSeconds(DailySeconds));
    timer.SetStatus(Common::UnbiasedTimerStatus::IN_PROG);
    UnRegisterAllChallenges();
    SeasonPassLevelData* record = Record();
    if (SeasonPassAllChallenges* all = record == nullptr ? nullptr : record->GetSeasonPassAllChallenges()) {
        // The assignment destroys the old daily challenges, which is why they were unregistered
        // above. Weekly groups keep their progress.
        all->DailyChallenges = DrawGroup(GroupChallengeCount);
    }
    RegisterDueChallenges();
    SaveStoreVariables();
}

void SeasonPassManager::OnChallengeProgress() {
    SaveStoreVariables();
}

void SeasonPassManager::OnWeeklyTimerFinished(Common::UnbiasedTimerObject& timer) {
    const SeasonPassData* season =
        seasonPassHolder == nullptr ? nullptr : seasonPassHolder->GetCurrentSeasonPassData();
    // With no current season the timer is not restarted, and RegisterDueChallenges below returns
    // early, so all challenges stay unregistered.
    if (season != nullptr) {
        timer.SetEndDateTime(season->NextWeekStartTime());
        timer.SetStatus(Common::UnbiasedTimerStatus::IN_PROG);
    }
    UnRegisterAllChallenges();
    // Nothing is drawn here, as the weekly groups exist since the season was bound; the new week
    // only becomes due.
    RegisterDueChallenges();
}

} // namespace Zentavo::Managers
