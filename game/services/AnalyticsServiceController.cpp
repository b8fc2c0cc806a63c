/*
 * Translates analytics calls into colon-separated event names and hands them to the shared sink.
 * Fixed words, enum names and numbers are joined as they are, while free text such as ids and
 * button names first passes through Segment so that it cannot add levels to the name. Most calls
 * end in Send, directly or by way of SendRace or SendEconomy; consecutive fails set a custom
 * dimension instead. The sink decides whether an event is written, kept or dropped, and without a
 * sink the reports do nothing.
 */
#include "game/services/AnalyticsServiceController.h"

#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/AnalyticsEventSink.h"

#include <utility>

namespace Zentavo::Analytics {

namespace {

// Used where an enum's text should appear in lower case in the event name.
template <class E> std::string LowerName(E value) {
    return AnalyticsServiceController::Lower(Common::EnumToString(value));
}

// Keeps the table's spelling, for enums whose text is already in the wanted form and for the car
// class in career progression.
template <class E> std::string Name(E value) {
    return Common::EnumToString(value);
}

std::string Num(int value) {
    return std::to_string(value);
}

} // namespace

AnalyticsServiceController::AnalyticsServiceController(std::shared_ptr<AnalyticsEventSink> sink)
    : sink(std::move(sink)) {}

// Changes only the letters A to Z, whatever the locale; bytes of multi-byte UTF-8 characters pass
// through untouched. 'C' is two past 'A' and so becomes 'c', two past 'a'.
std::string AnalyticsServiceController::Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Makes free text fit for one level of an event name: a colon would start a new level, so "Shop:
// Cars" becomes "Shop_ Cars". Control characters are replaced too, and the length is limited in
// bytes. Empty text stays empty and leaves an empty level.
std::string AnalyticsServiceController::Segment(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), MaxSegmentLength));
    for (const char c : text) {
        // Through unsigned char, bytes of 0x80 and above compare as large values; as a signed char
        // they would be negative and be taken for control characters.
        const auto byte = static_cast<unsigned char>(c);
        out.push_back(c == ':' || byte < 0x20 || byte == 0x7F ? '_' : c);
    }
    if (out.size() > MaxSegmentLength) {
        // The byte at the cut is the first one dropped, and it exists because the text is longer
        // than the limit. If a three-byte character starts one byte before the limit, the loop
        // steps back once to its lead byte, and the whole character goes.
        std::size_t cut = MaxSegmentLength;
        // Step back over continuation bytes so no character is split.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        out.resize(cut);
    }
    return out;
}

// Drops the six ASCII whitespace characters wherever they stand, not just at the ends: "First
// Race" becomes "FirstRace".
std::string AnalyticsServiceController::WithoutWhitespace(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') {
            out.push_back(c);
        }
    }
    return out;
}

void AnalyticsServiceController::Send(std::string name) {
    if (sink) {
        sink->NewDesignEvent(std::move(name));
    }
}

void AnalyticsServiceController::Send(std::string name, float value) {
    if (sink) {
        sink->NewDesignEvent(std::move(name), value);
    }
}

// Lets events already waiting in the sink be settled by the consent known at startup.
void AnalyticsServiceController::Init() {
    if (sink) {
        sink->Flush();
    }
}

void AnalyticsServiceController::LogButtonClick(AnalyticsScreenType screen, const std::string& buttonName) {
    Send("button_click:" + Name(screen) + ":" + Segment(buttonName));
}

// The day is joined to the word without a colon: day 3 gives "daily_rewards:day3".
void AnalyticsServiceController::LogDailyRewardsClaim(int day) {
    Send("daily_rewards:day" + Num(day));
}

void AnalyticsServiceController::LogGarageClick(int garageIndex) {
    Send("garage:" + Num(garageIndex) + ":click");
}

void AnalyticsServiceController::LogGarageMove(int garageIndex) {
    Send("garage:" + Num(garageIndex) + ":move");
}

void AnalyticsServiceController::LogGarageBlueprint(const std::string& carId) {
    Send("garage:blueprint:" + Segment(carId));
}

// One call makes four events. Each count is the last level of its name, not the event's value, so
// 4 installable parts end in "installable_pp:4".
void AnalyticsServiceController::LogGaragePerformancePart(Common::CarUpgradeType type, int unlockedEmptySlot,
                                                          int unlockedInstalledSlot, int installablePP,
                                                          int notInstallablePP) {
    const std::string prefix = "garage:performance_parts:" + LowerName(type) + ":";
    Send(prefix + "unlocked_empty_slot:" + Num(unlockedEmptySlot));
    Send(prefix + "unlocked_installed_slot:" + Num(unlockedInstalledSlot));
    Send(prefix + "installable_pp:" + Num(installablePP));
    Send(prefix + "not_installable_pp:" + Num(notInstallablePP));
}

void AnalyticsServiceController::LogUpgradePart(Common::CarUpgradeType type, const std::string& carId,
                                                int stage) {
    Send("upgrade_parts:" + Segment(carId) + ":" + LowerName(type) + ":" + Num(stage));
}

void AnalyticsServiceController::LogStarUp(const std::string& carId, int starLevel,
                                           AnalyticsStarUpState state) {
    Send("starup:" + Segment(carId) + ":" + Name(state) + ":" + Num(starLevel));
}

void AnalyticsServiceController::LogCustomizePart(Common::CustomizationType type, const std::string& itemId) {
    Send("customize_parts:" + LowerName(type) + ":" + Segment(itemId));
}

void AnalyticsServiceController::LogMusic(AnalyticsSoundState state) {
    Send("settings:general:music:" + Name(state));
}

void AnalyticsServiceController::LogSFX(AnalyticsSoundState state) {
    Send("settings:general:sfx:" + Name(state));
}

void AnalyticsServiceController::LogGraphics(Common::QualitySettings quality) {
    Send("settings:graphics:" + LowerName(quality));
}

void AnalyticsServiceController::LogLanguage(const std::string& language) {
    // The language is lowercased before it is cleaned, so different capitals give one name.
    Send("settings:language:" + Segment(Lower(language)));
}

// Loading and saving share the "settings:save" prefix and differ in the last word only.
void AnalyticsServiceController::LogSettingsLoad() {
    Send("settings:save:load");
}

void AnalyticsServiceController::LogSettingsSave() {
    Send("settings:save:save");
}

void AnalyticsServiceController::LogCategoryUnlocked(Common::CarClass carClass) {
    Send("category_unlocked:" + LowerName(carClass) + ":unlocked");
}

// Only the category id is cleaned. The last part goes in unchanged because callers use its colons
// on purpose, as in "win:" followed by the difficulty.
void AnalyticsServiceController::SendRace(const std::string& raceCategoryId, int trackNumber,
                                          std::string_view what) {
    Send(Segment(raceCategoryId) + ":" + Num(trackNumber) + ":" + std::string(what));
}

void AnalyticsServiceController::LogRaceStartFirstTime(const std::string& raceCategoryId, int trackNumber) {
    SendRace(raceCategoryId, trackNumber, "start_first_time");
}

void AnalyticsServiceController::LogRaceQuit(const std::string& raceCategoryId, int trackNumber) {
    SendRace(raceCategoryId, trackNumber, "quit");
}

void AnalyticsServiceController::LogRaceWin(const std::string& raceCategoryId, int trackNumber,
                                            Common::Difficulty difficulty) {
    SendRace(raceCategoryId, trackNumber, "win:" + LowerName(difficulty));
}

void AnalyticsServiceController::LogRaceLose(const std::string& raceCategoryId, int trackNumber,
                                             Common::Difficulty difficulty) {
    SendRace(raceCategoryId, trackNumber, "lose:" + LowerName(difficulty));
}

void AnalyticsServiceController::LogRaceRetry(const std::string& raceCategoryId, int trackNumber,
                                              Common::Difficulty difficulty) {
    SendRace(raceCategoryId, trackNumber, "retry:" + LowerName(difficulty));
}

void AnalyticsServiceController::LogCareerRaceUnlocked(Common::CarClass carClass) {
    Send("career_unlock:" + LowerName(carClass));
}

void AnalyticsServiceController::LogFirstGearShift(const std::string& raceCategoryId, int trackNumber,
                                                   Common::ShiftQuality quality) {
    SendRace(raceCategoryId, trackNumber, "first_gear_shift:" + LowerName(quality));
}

// The same two endings appear in the manager's once-only key, so each variant of a season has its
// own event.
void AnalyticsServiceController::LogSeasonPassData(const std::string& seasonId, bool isPremium) {
    Send("ultimate_season:" + Segment(seasonId) + ":" + (isPremium ? "season_pass" : "normal"));
}

void AnalyticsServiceController::LogSeasonPassLevelSkipped(int level) {
    Send("ultimate_season:level:" + Num(level) + ":skipped");
}

void AnalyticsServiceController::LogSeasonPassChallengeClaim(int id, int index) {
    Send("ultimate_season:challenges:" + Num(id) + ":challenge_index:" + Num(index));
}

// The race count goes into the name and the total into the value: 1500 cash earned after 12 races
// gives "economy:cash:earning:race_count:12" with value 1500. The narrowing to float keeps whole
// numbers exact up to 16,777,216; larger totals may be rounded.
void AnalyticsServiceController::SendEconomy(std::string_view currency, AnalyticsResourceFlowType flow,
                                             double total) {
    const int races = Common::GlobalVariablesHolder_SO::Instance().PlayedRaceCount;
    Send("economy:" + std::string(currency) + ":" + Name(flow) + ":race_count:" + Num(races),
         static_cast<float>(total));
}

// Like the other three economy reports, it takes no amount but reads the running total at the time
// of the call, so a transaction must be booked before it is reported to be included.
void AnalyticsServiceController::LogEconomyCashEarning() {
    SendEconomy("cash", AnalyticsResourceFlowType::earning,
                Common::Currency::LocalCurrencyManager_SO::Instance().TotalEarningCash);
}

void AnalyticsServiceController::LogEconomyCashSpending() {
    SendEconomy("cash", AnalyticsResourceFlowType::spending,
                Common::Currency::LocalCurrencyManager_SO::Instance().TotalSpendingCash);
}

void AnalyticsServiceController::LogEconomyGoldEarning() {
    SendEconomy("gold", AnalyticsResourceFlowType::earning,
                Common::Currency::LocalCurrencyManager_SO::Instance().TotalEarningGold);
}

void AnalyticsServiceController::LogEconomyGoldSpending() {
    SendEconomy("gold", AnalyticsResourceFlowType::spending,
                Common::Currency::LocalCurrencyManager_SO::Instance().TotalSpendingGold);
}

void AnalyticsServiceController::LogPlayerLevel(int level) {
    // The level is the value, not part of the name, so all levels share one event name.
    Send("progression:player_level", static_cast<float>(level));
}

void AnalyticsServiceController::LogCareerProgression(Common::CarClass carClass, int raceIndex) {
    const std::string prefix = "career_progression:" + Name(carClass) + ":";
    // The race index is not tied to one series, so the same value is sent under all three names.
    for (const char* series : {"drag_series", "drift_series", "street_series"}) {
        Send(prefix + series, static_cast<float>(raceIndex));
    }
}

void AnalyticsServiceController::LogConsecutiveFails() {
    if (sink) {
        // Adds no design event: the sink writes a line holding only the custom dimension.
        sink->SetCustomDimension01("consecutive_fails");
    }
}

void AnalyticsServiceController::LogResetCar(int checkpointIndex, const std::string& additiveSceneName) {
    Send("car_reset:" + Segment(additiveSceneName) + ":" + Num(checkpointIndex));
}

void AnalyticsServiceController::LogTutorialStart(const std::string& groupId, const std::string& stepId) {
    // Whitespace and capitals go first and Segment comes last, so its length limit counts only
    // what is kept. Group "Main Menu" with step "Tap Play" gives
    // "tutorial:start:mainmenu:tapplay".
    Send("tutorial:start:" + Segment(Lower(WithoutWhitespace(groupId))) + ":" +
         Segment(Lower(WithoutWhitespace(stepId))));
}

void AnalyticsServiceController::LogTutorialComplete(const std::string& groupId, const std::string& stepId) {
    // Must clean the ids exactly as LogTutorialStart does, or a step's start and completion could
    // not be matched by name.
    Send("tutorial:complete:" + Segment(Lower(WithoutWhitespace(groupId))) + ":" +
         Segment(Lower(WithoutWhitespace(stepId))));
}

} // namespace Zentavo::Analytics
