/*
 * Checks what ZDebug writes to the engine log and when, plus a few name texts used as identifiers.
 * Most checks open a LogCapture, make ZDebug calls, then compare the captured level and full text.
 * The debug switch is static and shared between tests, so the fixture sets it back to true after
 * each one.
 */
#include "engine/log/LogCapture.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/debug/ZDebug.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::LogMessage;
using Zentavo::Helper::ZDebug;

class ZDebugTest : public ::testing::Test {
protected:
    void TearDown() override { ZDebug::SetIsDebugModeEnable(true); }
};

// Holds one call shape as a closure, so the same call can be made with and without the insisting
// flag.
struct WriteCase {
    std::string name;
    std::function<void(bool always)> write;
    LogMessage expected;
};

TEST_F(ZDebugTest, WritesOnlyWhenTheCallInsists) {
    // Typed as a pointer to text, so the call exercises a null value and not a null literal;
    // nothing is printed after the colon.
    const std::string* nullText = nullptr;
    const std::optional<int> noNumber;
    const auto shared = std::make_shared<int>(12);
    // The last bool is the flag, so logging a bool value takes three arguments: "grounded", true,
    // a. Warnings share the "ZDebug Log" prefix and differ by level, while errors have their own
    // prefix. Floats print in short form, 0.1 and not 0.100000, and the colour tag encloses the
    // prefix as well.
    const std::vector<WriteCase> cases = {
        {"message",
         [](bool a) { ZDebug::Log("car spawned", a); },
         {LogLevel::Info, "ZDebug Log: car spawned"}},
        {"message and value",
         [](bool a) { ZDebug::Log("gear", 3, a); },
         {LogLevel::Info, "ZDebug Log: gear: 3"}},
        {"float value",
         [](bool a) { ZDebug::Log("speed", 0.1f, a); },
         {LogLevel::Info, "ZDebug Log: speed: 0.1"}},
        {"bool value",
         [](bool a) { ZDebug::Log("grounded", true, a); },
         {LogLevel::Info, "ZDebug Log: grounded: True"}},
        {"enum value",
         [](bool a) { ZDebug::Log("class", Zentavo::Common::CarClass::B, a); },
         {LogLevel::Info, "ZDebug Log: class: B"}},
        {"text value",
         [](bool a) { ZDebug::Log("scene", std::string("Garage"), a); },
         {LogLevel::Info, "ZDebug Log: scene: Garage"}},
        {"shared value",
         [shared](bool a) { ZDebug::Log("count", shared, a); },
         {LogLevel::Info, "ZDebug Log: count: 12"}},
        {"empty optional",
         [noNumber](bool a) { ZDebug::Log("count", noNumber, a); },
         {LogLevel::Info, "ZDebug Log: count: "}},
        {"int message", [](bool a) { ZDebug::Log(42, a); }, {LogLevel::Info, "ZDebug Log: 42"}},
        {"float message", [](bool a) { ZDebug::Log(2.5f, a); }, {LogLevel::Info, "ZDebug Log: 2.5"}},
        {"warning",
         [](bool a) { ZDebug::LogWarning("slow frame", a); },
         {LogLevel::Warning, "ZDebug Log: slow frame"}},
        {"warning and value",
         [](bool a) { ZDebug::LogWarning("slow frame", 40, a); },
         {LogLevel::Warning, "ZDebug Log: slow frame: 40"}},
        {"error", [](bool a) { ZDebug::LogError("no car", a); }, {LogLevel::Error, "ZDebug Error: no car"}},
        {"error and null value",
         [nullText](bool a) { ZDebug::LogError("no car", nullText, a); },
         {LogLevel::Error, "ZDebug Error: no car: "}},
        {"coloured",
         [](bool a) { ZDebug::LogColored("drift", ZDebug::DebugColor::orange, a); },
         {LogLevel::Info, "<color=orange>ZDebug Log: drift</color>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The call without the flag goes first on the same capture, so the final comparison also
        // proves that it added no message.
        c.write(false);
        EXPECT_TRUE(log.Messages().empty());
        c.write(true);
        EXPECT_EQ(log.Messages(), std::vector<LogMessage>{c.expected});
    }
}

TEST_F(ZDebugTest, DebugSwitchAloneDoesNotOpenTheLog) {
    ZDebug::SetIsDebugModeEnable(true);
    // Setting the switch to true does not make the query return true, and calls that omit the flag
    // stay silent.
    EXPECT_FALSE(ZDebug::IsDebugModeEnable());
    LogCapture log;
    ZDebug::Log("quiet");
    ZDebug::LogError("quiet");
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ZDebugTest, ColourShortcutsWriteNothing) {
    LogCapture log;
    // Even the insisting flag produces no output from these three, unlike LogColored.
    ZDebug::LogRed("red", true);
    ZDebug::LogGreen("green", true);
    ZDebug::LogBlue("blue", true);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(NameStrings, TextsTheUiKnows) {
    using Zentavo::Helper::GameEventNameStrings;
    using Zentavo::Helper::PopUpNameStrings;
    // Here the text differs from the constant's name, so the name cannot stand in for it.
    EXPECT_EQ(GameEventNameStrings::CustomizationBodyPaint, "GoToCustomizationBodyPaint");
    EXPECT_EQ(GameEventNameStrings::StartLoadScene, "StartLoadScene");
    EXPECT_EQ(GameEventNameStrings::OnViewIsOnAnotherScene_Manual, "OnViewIsOnAnotherScene_Manual");
    EXPECT_EQ(PopUpNameStrings::LoadingPopUpRemoteOP, "LoadingPopUpRemoteOP");
    EXPECT_EQ(PopUpNameStrings::TutorialPopupData_EmptyTutorial, "TutorialPopupData_EmptyTutorial");
    EXPECT_EQ(PopUpNameStrings::ShowPackRewardsPopup, "ShowPackRewardsPopup");
}

} // namespace
