#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/economy/challenges/SeasonPassAllChallenges.h"
#include "game/economy/store/Reward_Base.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The season pass: binds the player's season record to the season the backend announces, draws and
// registers the season's challenges, keeps the daily and weekly draws on time, feeds every XP gain
// into the record and hands out the rewards of the levels reached.
//
// Rules of use:
//   - a sub-manager of the persistent global object, driven by the global manager (InitAwake,
//     OnEnableInit, OnDisableInit); the challenges manager sits on the same object;
//   - the season list is asked for once per run, after the first backend login; until it arrives
//     GetSeasonPassData answers from the holder asset as the content built it, and XP still flows
//     into the saved record; when the request fails the season the content built is bound (its
//     challenges drawn, its timers set) and the list is asked for again at the next login;
//   - the weekly groups of a season are drawn from the season's seed, so players with the same best
//     unlocked class get the same ones; the daily group is drawn from a seed of the device's clock;
//   - only challenges that are due are registered: the daily group and every week up to the current;
//     every re-registration is preceded by a full unregistration, so nothing counts twice.
// Main thread only.

namespace Zentavo::StoreSystem {
class SeasonPassData;
class SeasonPassHolder_SO;
class SeasonPassLevelData;
} // namespace Zentavo::StoreSystem

namespace Zentavo::Common {
class UnbiasedTimerObject;
}

namespace Zentavo::Managers {

class ChallengesManager;

// Runs the season pass for the whole game; see the banner above.
class SeasonPassManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr int GroupChallengeCount = 5;
    static constexpr std::string_view remoteDataString = "SeasonPass_v2";
    static constexpr std::string_view DailyTimerId = "SPDT";
    static constexpr std::string_view WeeklyTimerId = "SPWT";
    static constexpr float DailySeconds = 86400.0f;
    // What the season screens add for a claimed challenge.
    static constexpr float ChallengeClaimXp = 1000.0f;

    // The outside services the manager asks: the backend's title data (key, callback, decode, error
    // callback with the reason) and the analytics call for the season played. The services layer
    // installs them; without them the game runs as offline.
    struct Services {
        std::function<void(std::string_view key, std::function<void(const std::string&)> callback,
                           bool decode, std::function<void(const std::string&)> onError)>
            requestJSONData;
        std::function<void(const std::string& seasonId, bool isPremium)> logSeasonPassData;
    };
    static void SetServices(Services services);

    SeasonPassManager() = default;
    SeasonPassManager(const SeasonPassManager&) = delete;
    SeasonPassManager& operator=(const SeasonPassManager&) = delete;

    // The season-list asset, as the editor sets it.
    void SetSeasonPassHolder(StoreSystem::SeasonPassHolder_SO* holder) { seasonPassHolder = holder; }

    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // The current season, or nullptr; the first call after the title data arrived processes it.
    const StoreSystem::SeasonPassData* GetSeasonPassData();
    // The rewards of every reached level not claimed yet, free and elite interleaved by level, lowest
    // first; the claim flags are set and the record saved. Empty while no season is current.
    Common::RewardList TryClaim();
    // The gold price of the rest of the current level: its XP requirement.
    double GetLevelUnlockPrice() const;

    void EventManager_OnCloudBackendLoginSuccess();
    void OnSeasonPassDataReceived(const std::string& text);
    void OnSeasonPassDataFailed(const std::string& reason);
    void EventManager_OnPlayerEarnedXp(float xp);
    void OnDailyTimerFinished(Common::UnbiasedTimerObject& timer);
    void OnWeeklyTimerFinished(Common::UnbiasedTimerObject& timer);
    void OnChallengeProgress();

    bool IsReady() const { return isReady; }
    bool IsDataProcessed() const { return isDataProcessed; }

private:
    // Hubs and timers outlive the manager; they hold it by this handle and drop it once it is gone.
    engine::WeakRef<SeasonPassManager> Self();

    static Services& InstalledServices();
    static StoreSystem::SeasonPassLevelData* Record();
    static void SaveStoreVariables();

    std::unique_ptr<StoreSystem::SeasonPassAllChallenges>
    DrawSeasonChallenges(const StoreSystem::SeasonPassData& season);
    StoreSystem::SeasonPassChallengeGroup DrawGroup(int count);
    void RegisterDueChallenges();
    void UnRegisterAllChallenges();
    void SetUpTimers();
    // Binds the record to the holder's current season: a new season draws its challenges; what is
    // due is registered again.
    void BindCurrentSeason();
    void ListenToLogin();

    StoreSystem::SeasonPassHolder_SO* seasonPassHolder = nullptr;
    std::string seasonPassDataString;
    bool isReady = false;
    bool isDataProcessed = false;
    bool listeningToLogin = false;
    ChallengesManager* challengesManager = nullptr;
    bool timerChecked = false;
    std::shared_ptr<Common::UnbiasedTimerObject> dailyTimer;
    std::shared_ptr<Common::UnbiasedTimerObject> weeklyTimer;
};

} // namespace Zentavo::Managers
