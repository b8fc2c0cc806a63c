/*
 * Passes each reported action to every controller in the list, and holds back the once-only ones
 * that were already recorded. Init must run first: it publishes the instance, creates the sink and
 * the controller that writes to it, and subscribes to level-ups. Until then the list is empty and
 * a call reaches nobody. Most Log functions go straight through Forward; those reported once build
 * a key and go through ForwardOnce, which asks the saved database before forwarding and records
 * the key afterwards.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/platform/Application.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/services/AnalyticsEventSink.h"
#include "game/services/AnalyticsServiceController.h"
#include "game/services/AnalyticsVariables_SO.h"

namespace Zentavo::Analytics {

void AnalyticsManager::Init() {
    if (isInitDone) {
        return;
    }
    // Set before the work starts, so a nested call to Init returns at once.
    isInitDone = true;
    instance = engine::WeakRef<AnalyticsManager>(this);
    // The manager and its controller share ownership, so the sink returned by Sink() outlives a
    // change of controllers.
    sink = std::make_shared<AnalyticsEventSink>(engine::Application::persistentDataPath());
    _analyticsControllers.clear();
    _analyticsControllers.push_back(std::make_unique<AnalyticsServiceController>(sink));
    // Controllers are started before the level-up subscription below, so no level-up event reaches
    // one that has not been initialised.
    for (const auto& controller : _analyticsControllers) {
        controller->Init();
    }
    // Level-ups arrive through the event, with LogPlayerLevel itself as the handler; a direct call
    // to it as well would report the same level twice.
    levelUpSubscription =
        Common::EventManager::OnPlayerLevelUp.SubscribeScoped(this, &AnalyticsManager::LogPlayerLevel);
}

// Ends only the level-up listening; the controllers and the sink stay, so direct Log calls still
// go out.
void AnalyticsManager::OnDisable() {
    levelUpSubscription.Reset();
}

// Replaces the whole list and destroys the previous controllers. The new ones are not initialised
// here, and a later first Init would clear them, hence the order of Init first.
void AnalyticsManager::SetControllers(std::vector<std::unique_ptr<AnalyticsController_Base>> controllers) {
    _analyticsControllers = std::move(controllers);
}

// Looked up on each use, so a database assigned to the field takes effect from the next call. The
// result may be null, which ForwardOnce allows for.
AnalyticsVariables_SO* AnalyticsManager::Variables() const {
    return analyticsVariables != nullptr ? analyticsVariables
                                         : SaveSystem::SaveManager::Instance().AnalyticsVariables();
}

// Defined here and not in the header, so only this source file can use it. The parameter types
// come from the controller function and the argument types from the call, which lets a string or
// number convert as in a direct call.
template <class... P, class... A>
void AnalyticsManager::ForwardOnce(const std::string& key, void (AnalyticsController_Base::*op)(P...),
                                   A&&... args) {
    AnalyticsVariables_SO* variables = Variables();
    // Without a database nothing can be remembered, so the event is forwarded on every call.
    if (variables != nullptr && variables->IsEventSent(key)) {
        return;
    }
    // Forward passes the arguments on as plain lvalues to each controller in turn, so the first
    // one cannot empty a string the next one needs.
    Forward(op, std::forward<A>(args)...);
    if (variables != nullptr) {
        // Recorded only after the controllers have returned, and whatever they did with the event:
        // one the sink drops for lack of consent still counts as sent.
        variables->AddEvent(key);
    }
}

void AnalyticsManager::LogButtonClick(AnalyticsScreenType screen, const std::string& buttonName) {
    Forward(&AnalyticsController_Base::LogButtonClick, screen, buttonName);
}

void AnalyticsManager::LogDailyRewardsClaim(int day) {
    Forward(&AnalyticsController_Base::LogDailyRewardsClaim, day);
}

void AnalyticsManager::LogGarageClick(int garageIndex) {
    Forward(&AnalyticsController_Base::LogGarageClick, garageIndex);
}

void AnalyticsManager::LogGarageMove(int garageIndex) {
    Forward(&AnalyticsController_Base::LogGarageMove, garageIndex);
}

void AnalyticsManager::LogGarageBlueprint(const std::string& carId) {
    Forward(&AnalyticsController_Base::LogGarageBlueprint, carId);
}

void AnalyticsManager::LogGaragePerformancePart(Common::CarUpgradeType type, int unlockedEmptySlot,
                                                int unlockedInstalledSlot, int installablePP,
                                                int notInstallablePP) {
    Forward(&AnalyticsController_Base::LogGaragePerformancePart, type, unlockedEmptySlot,
            unlockedInstalledSlot, installablePP, notInstallablePP);
}

void AnalyticsManager::LogUpgradePart(Common::CarUpgradeType type, const std::string& carId, int stage) {
    Forward(&AnalyticsController_Base::LogUpgradePart, type, carId, stage);
}

void AnalyticsManager::LogStarUp(const std::string& carId, int starLevel, AnalyticsStarUpState state) {
    Forward(&AnalyticsController_Base::LogStarUp, carId, starLevel, state);
}

void AnalyticsManager::LogCustomizePart(Common::CustomizationType type, const std::string& itemId) {
    Forward(&AnalyticsController_Base::LogCustomizePart, type, itemId);
}

void AnalyticsManager::LogMusic(AnalyticsSoundState state) {
    Forward(&AnalyticsController_Base::LogMusic, state);
}

void AnalyticsManager::LogSFX(AnalyticsSoundState state) {
    Forward(&AnalyticsController_Base::LogSFX, state);
}

void AnalyticsManager::LogGraphics(Common::QualitySettings quality) {
    Forward(&AnalyticsController_Base::LogGraphics, quality);
}

void AnalyticsManager::LogLanguage(const std::string& language) {
    Forward(&AnalyticsController_Base::LogLanguage, language);
}

void AnalyticsManager::LogSettingsLoad() {
    Forward(&AnalyticsController_Base::LogSettingsLoad);
}

void AnalyticsManager::LogSettingsSave() {
    Forward(&AnalyticsController_Base::LogSettingsSave);
}

void AnalyticsManager::LogCategoryUnlocked(Common::CarClass carClass) {
    // These keys live in the saved database, so changing a key's format makes existing players
    // report the event again. The key need not equal the event name; here the controller's name
    // also ends in ":unlocked".
    ForwardOnce("category_unlocked:" + AnalyticsServiceController::Lower(Common::EnumToString(carClass)),
                &AnalyticsController_Base::LogCategoryUnlocked, carClass);
}

void AnalyticsManager::LogRaceStartFirstTime(const std::string& raceCategoryId, int trackNumber) {
    // Category "street" and track 3 give the key "street:3:start_first_time", so each track of
    // each category is reported once. The key takes the raw id, while the controller cleans it for
    // the event name.
    ForwardOnce(raceCategoryId + ":" + std::to_string(trackNumber) + ":start_first_time",
                &AnalyticsController_Base::LogRaceStartFirstTime, raceCategoryId, trackNumber);
}

void AnalyticsManager::LogRaceQuit(const std::string& raceCategoryId, int trackNumber) {
    Forward(&AnalyticsController_Base::LogRaceQuit, raceCategoryId, trackNumber);
}

void AnalyticsManager::LogRaceWin(const std::string& raceCategoryId, int trackNumber,
                                  Common::Difficulty difficulty) {
    Forward(&AnalyticsController_Base::LogRaceWin, raceCategoryId, trackNumber, difficulty);
}

void AnalyticsManager::LogRaceLose(const std::string& raceCategoryId, int trackNumber,
                                   Common::Difficulty difficulty) {
    Forward(&AnalyticsController_Base::LogRaceLose, raceCategoryId, trackNumber, difficulty);
}

void AnalyticsManager::LogRaceRetry(const std::string& raceCategoryId, int trackNumber,
                                    Common::Difficulty difficulty) {
    Forward(&AnalyticsController_Base::LogRaceRetry, raceCategoryId, trackNumber, difficulty);
}

void AnalyticsManager::LogCareerRaceUnlocked(Common::CarClass carClass) {
    // The prefix differs from that of LogCategoryUnlocked, so both can be recorded for the same
    // car class.
    ForwardOnce("career_unlock:" + AnalyticsServiceController::Lower(Common::EnumToString(carClass)),
                &AnalyticsController_Base::LogCareerRaceUnlocked, carClass);
}

// Despite its name it is not filtered here: every call is forwarded, so the caller decides which
// shift is the first.
void AnalyticsManager::LogFirstGearShift(const std::string& raceCategoryId, int trackNumber,
                                         Common::ShiftQuality quality) {
    Forward(&AnalyticsController_Base::LogFirstGearShift, raceCategoryId, trackNumber, quality);
}

void AnalyticsManager::LogSeasonPassData(const std::string& seasonId, bool isPremium) {
    // Premium is part of the key: a player who starts season "s1" without the pass and later buys
    // it is reported twice, once under "ultimate_season:s1:normal" and once under
    // "ultimate_season:s1:season_pass".
    ForwardOnce("ultimate_season:" + seasonId + ":" + (isPremium ? "season_pass" : "normal"),
                &AnalyticsController_Base::LogSeasonPassData, seasonId, isPremium);
}

void AnalyticsManager::LogSeasonPassLevelSkipped(int level) {
    Forward(&AnalyticsController_Base::LogSeasonPassLevelSkipped, level);
}

void AnalyticsManager::LogSeasonPassChallengeClaim(int id, int index) {
    Forward(&AnalyticsController_Base::LogSeasonPassChallengeClaim, id, index);
}

void AnalyticsManager::LogEconomyCashEarning() {
    Forward(&AnalyticsController_Base::LogEconomyCashEarning);
}

void AnalyticsManager::LogEconomyCashSpending() {
    Forward(&AnalyticsController_Base::LogEconomyCashSpending);
}

void AnalyticsManager::LogEconomyGoldEarning() {
    Forward(&AnalyticsController_Base::LogEconomyGoldEarning);
}

void AnalyticsManager::LogEconomyGoldSpending() {
    Forward(&AnalyticsController_Base::LogEconomyGoldSpending);
}

void AnalyticsManager::LogPlayerLevel(int level) {
    Forward(&AnalyticsController_Base::LogPlayerLevel, level);
}

void AnalyticsManager::LogCareerProgression(Common::CarClass carClass, int raceIndex) {
    Forward(&AnalyticsController_Base::LogCareerProgression, carClass, raceIndex);
}

void AnalyticsManager::LogConsecutiveFails() {
    // A fixed key with no details, so one report covers all later streaks of the installation.
    ForwardOnce("consecutive_fails", &AnalyticsController_Base::LogConsecutiveFails);
}

void AnalyticsManager::LogResetCar(int checkpointIndex, const std::string& additiveSceneName) {
    Forward(&AnalyticsController_Base::LogResetCar, checkpointIndex, additiveSceneName);
}

void AnalyticsManager::LogTutorialStart(const std::string& groupId, const std::string& stepId) {
    Forward(&AnalyticsController_Base::LogTutorialStart, groupId, stepId);
}

void AnalyticsManager::LogTutorialComplete(const std::string& groupId, const std::string& stepId) {
    Forward(&AnalyticsController_Base::LogTutorialComplete, groupId, stepId);
}

} // namespace Zentavo::Analytics
