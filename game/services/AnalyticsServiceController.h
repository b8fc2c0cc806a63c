#pragma once

#include "game/services/AnalyticsController_Base.h"

#include <memory>
#include <string>
#include <string_view>

namespace Zentavo::Analytics {

class AnalyticsEventSink;

// Turns each analytics call into design events: colon-separated names, some with a value, and
// one custom dimension. Texts that come from game data (ids, button names, scene names) are made
// safe first: a ":" or control character would split or break a name, so each becomes '_', and
// one text is at most MaxSegmentLength bytes.
class AnalyticsServiceController final : public AnalyticsController_Base {
public:
    static constexpr std::size_t MaxSegmentLength = 64;

    explicit AnalyticsServiceController(std::shared_ptr<AnalyticsEventSink> sink);

    // ASCII lower case.
    static std::string Lower(std::string_view text);
    // ":" and control characters become '_'; cut to MaxSegmentLength bytes without splitting a
    // UTF-8 character.
    static std::string Segment(std::string_view text);
    // Every run of white space removed.
    static std::string WithoutWhitespace(std::string_view text);

    void Init() override;
    void LogButtonClick(AnalyticsScreenType screen, const std::string& buttonName) override;
    void LogDailyRewardsClaim(int day) override;
    void LogGarageClick(int garageIndex) override;
    void LogGarageMove(int garageIndex) override;
    void LogGarageBlueprint(const std::string& carId) override;
    void LogGaragePerformancePart(Common::CarUpgradeType type, int unlockedEmptySlot,
                                  int unlockedInstalledSlot, int installablePP,
                                  int notInstallablePP) override;
    void LogUpgradePart(Common::CarUpgradeType type, const std::string& carId, int stage) override;
    void LogStarUp(const std::string& carId, int starLevel, AnalyticsStarUpState state) override;
    void LogCustomizePart(Common::CustomizationType type, const std::string& itemId) override;
    void LogMusic(AnalyticsSoundState state) override;
    void LogSFX(AnalyticsSoundState state) override;
    void LogGraphics(Common::QualitySettings quality) override;
    void LogLanguage(const std::string& language) override;
    void LogSettingsLoad() override;
    void LogSettingsSave() override;
    void LogCategoryUnlocked(Common::CarClass carClass) override;
    void LogRaceStartFirstTime(const std::string& raceCategoryId, int trackNumber) override;
    void LogRaceQuit(const std::string& raceCategoryId, int trackNumber) override;
    void LogRaceWin(const std::string& raceCategoryId, int trackNumber,
                    Common::Difficulty difficulty) override;
    void LogRaceLose(const std::string& raceCategoryId, int trackNumber,
                     Common::Difficulty difficulty) override;
    void LogRaceRetry(const std::string& raceCategoryId, int trackNumber,
                      Common::Difficulty difficulty) override;
    void LogCareerRaceUnlocked(Common::CarClass carClass) override;
    void LogFirstGearShift(const std::string& raceCategoryId, int trackNumber,
                           Common::ShiftQuality quality) override;
    void LogSeasonPassData(const std::string& seasonId, bool isPremium) override;
    void LogSeasonPassLevelSkipped(int level) override;
    void LogSeasonPassChallengeClaim(int id, int index) override;
    void LogEconomyCashEarning() override;
    void LogEconomyCashSpending() override;
    void LogEconomyGoldEarning() override;
    void LogEconomyGoldSpending() override;
    void LogPlayerLevel(int level) override;
    void LogCareerProgression(Common::CarClass carClass, int raceIndex) override;
    void LogConsecutiveFails() override;
    void LogResetCar(int checkpointIndex, const std::string& additiveSceneName) override;
    void LogTutorialStart(const std::string& groupId, const std::string& stepId) override;
    void LogTutorialComplete(const std::string& groupId, const std::string& stepId) override;

private:
    void Send(std::string name);
    void Send(std::string name, float value);
    void SendRace(const std::string& raceCategoryId, int trackNumber, std::string_view what);
    void SendEconomy(std::string_view currency, AnalyticsResourceFlowType flow, double total);

    std::shared_ptr<AnalyticsEventSink> sink;
};

} // namespace Zentavo::Analytics
