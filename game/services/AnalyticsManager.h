#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/events/ScopedSubscription.h"
#include "game/services/AnalyticsController_Base.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zentavo::Analytics {

class AnalyticsEventSink;
class AnalyticsVariables_SO;

// The one way game code reports what the player does. Every call goes to each controller in
// order; five kinds of event are reported only once per installation, keyed in the saved
// analytics database. Lives on the persistent global-manager object.
class AnalyticsManager : public engine::MonoBehaviour {
public:
    static AnalyticsManager* Instance() { return instance.get(); }

    // Publishes this manager, makes its one design-event controller writing to the data folder,
    // starts the controllers and listens for level-ups. Calling it again changes nothing.
    void Init();
    void OnDisable() override;

    // Tests put their own controllers in place (after Init).
    void SetControllers(std::vector<std::unique_ptr<AnalyticsController_Base>> controllers);
    AnalyticsEventSink* Sink() const { return sink.get(); }

    // The saved database of once-only keys; the save manager's when not set.
    AnalyticsVariables_SO* analyticsVariables = nullptr;

    void LogButtonClick(AnalyticsScreenType screen, const std::string& buttonName);
    void LogDailyRewardsClaim(int day);
    void LogGarageClick(int garageIndex);
    void LogGarageMove(int garageIndex);
    void LogGarageBlueprint(const std::string& carId);
    void LogGaragePerformancePart(Common::CarUpgradeType type, int unlockedEmptySlot,
                                  int unlockedInstalledSlot, int installablePP, int notInstallablePP);
    void LogUpgradePart(Common::CarUpgradeType type, const std::string& carId, int stage);
    void LogStarUp(const std::string& carId, int starLevel, AnalyticsStarUpState state);
    void LogCustomizePart(Common::CustomizationType type, const std::string& itemId);
    void LogMusic(AnalyticsSoundState state);
    void LogSFX(AnalyticsSoundState state);
    void LogGraphics(Common::QualitySettings quality);
    void LogLanguage(const std::string& language);
    void LogSettingsLoad();
    void LogSettingsSave();
    void LogCategoryUnlocked(Common::CarClass carClass);
    void LogRaceStartFirstTime(const std::string& raceCategoryId, int trackNumber);
    void LogRaceQuit(const std::string& raceCategoryId, int trackNumber);
    void LogRaceWin(const std::string& raceCategoryId, int trackNumber, Common::Difficulty difficulty);
    void LogRaceLose(const std::string& raceCategoryId, int trackNumber, Common::Difficulty difficulty);
    void LogRaceRetry(const std::string& raceCategoryId, int trackNumber, Common::Difficulty difficulty);
    void LogCareerRaceUnlocked(Common::CarClass carClass);
    void LogFirstGearShift(const std::string& raceCategoryId, int trackNumber, Common::ShiftQuality quality);
    void LogSeasonPassData(const std::string& seasonId, bool isPremium);
    void LogSeasonPassLevelSkipped(int level);
    void LogSeasonPassChallengeClaim(int id, int index);
    void LogEconomyCashEarning();
    void LogEconomyCashSpending();
    void LogEconomyGoldEarning();
    void LogEconomyGoldSpending();
    void LogPlayerLevel(int level);
    void LogCareerProgression(Common::CarClass carClass, int raceIndex);
    void LogConsecutiveFails();
    void LogResetCar(int checkpointIndex, const std::string& additiveSceneName);
    void LogTutorialStart(const std::string& groupId, const std::string& stepId);
    void LogTutorialComplete(const std::string& groupId, const std::string& stepId);

private:
    template <class... P, class... A> void Forward(void (AnalyticsController_Base::*op)(P...), A&&... args) {
        for (const auto& controller : _analyticsControllers) {
            ((*controller).*op)(args...);
        }
    }
    // Forwards once per key: nothing when the key is already recorded, else the call and then the key.
    template <class... P, class... A>
    void ForwardOnce(const std::string& key, void (AnalyticsController_Base::*op)(P...), A&&... args);
    AnalyticsVariables_SO* Variables() const;

    static inline engine::WeakRef<AnalyticsManager> instance;
    std::vector<std::unique_ptr<AnalyticsController_Base>> _analyticsControllers;
    std::shared_ptr<AnalyticsEventSink> sink;
    engine::ScopedSubscription levelUpSubscription;
    bool isInitDone = false;
};

} // namespace Zentavo::Analytics
