#pragma once

#include "game/foundation/common/AppEnums.h"
#include "game/foundation/common/CarEnums.h"
#include "game/services/AnalyticsEnums.h"

#include <string>

namespace Zentavo::Analytics {

// One receiver of the analytics manager's calls. Every operation but Init does nothing unless a
// controller overrides it.
class AnalyticsController_Base {
public:
    virtual ~AnalyticsController_Base() = default;

    virtual void Init() = 0;
    virtual void LogButtonClick(AnalyticsScreenType, const std::string& /*buttonName*/) {}
    virtual void LogDailyRewardsClaim(int /*day*/) {}
    virtual void LogGarageClick(int /*garageIndex*/) {}
    virtual void LogGarageMove(int /*garageIndex*/) {}
    virtual void LogGarageBlueprint(const std::string& /*carId*/) {}
    virtual void LogGaragePerformancePart(Common::CarUpgradeType, int /*unlockedEmptySlot*/,
                                          int /*unlockedInstalledSlot*/, int /*installablePP*/,
                                          int /*notInstallablePP*/) {}
    virtual void LogUpgradePart(Common::CarUpgradeType, const std::string& /*carId*/, int /*stage*/) {}
    virtual void LogStarUp(const std::string& /*carId*/, int /*starLevel*/, AnalyticsStarUpState) {}
    virtual void LogCustomizePart(Common::CustomizationType, const std::string& /*itemId*/) {}
    virtual void LogMusic(AnalyticsSoundState) {}
    virtual void LogSFX(AnalyticsSoundState) {}
    virtual void LogGraphics(Common::QualitySettings) {}
    virtual void LogLanguage(const std::string& /*language*/) {}
    virtual void LogSettingsLoad() {}
    virtual void LogSettingsSave() {}
    virtual void LogCategoryUnlocked(Common::CarClass) {}
    virtual void LogRaceStartFirstTime(const std::string& /*raceCategoryId*/, int /*trackNumber*/) {}
    virtual void LogRaceQuit(const std::string& /*raceCategoryId*/, int /*trackNumber*/) {}
    virtual void LogRaceWin(const std::string& /*raceCategoryId*/, int /*trackNumber*/, Common::Difficulty) {}
    virtual void LogRaceLose(const std::string& /*raceCategoryId*/, int /*trackNumber*/, Common::Difficulty) {
    }
    virtual void LogRaceRetry(const std::string& /*raceCategoryId*/, int /*trackNumber*/,
                              Common::Difficulty) {}
    virtual void LogCareerRaceUnlocked(Common::CarClass) {}
    virtual void LogFirstGearShift(const std::string& /*raceCategoryId*/, int /*trackNumber*/,
                                   Common::ShiftQuality) {}
    virtual void LogSeasonPassData(const std::string& /*seasonId*/, bool /*isPremium*/) {}
    virtual void LogSeasonPassLevelSkipped(int /*level*/) {}
    virtual void LogSeasonPassChallengeClaim(int /*id*/, int /*index*/) {}
    virtual void LogEconomyCashEarning() {}
    virtual void LogEconomyCashSpending() {}
    virtual void LogEconomyGoldEarning() {}
    virtual void LogEconomyGoldSpending() {}
    virtual void LogPlayerLevel(int /*level*/) {}
    virtual void LogCareerProgression(Common::CarClass, int /*raceIndex*/) {}
    virtual void LogConsecutiveFails() {}
    virtual void LogResetCar(int /*checkpointIndex*/, const std::string& /*additiveSceneName*/) {}
    virtual void LogTutorialStart(const std::string& /*groupId*/, const std::string& /*stepId*/) {}
    virtual void LogTutorialComplete(const std::string& /*groupId*/, const std::string& /*stepId*/) {}
};

} // namespace Zentavo::Analytics
