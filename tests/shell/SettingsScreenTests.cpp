// The settings screen of the booted game, pressed by path: its switches change their settings, the
// quality toggles apply one level per switch, the pages open in the browser, the settings are saved
// when the screen closes, and the language popup offers its languages.

#include "ShellTestSupport.h"

#include "engine/localization/Language.h"
#include "engine/localization/Localization.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIView.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/settings/LanguagePopUp.h"
#include "game/shell/settings/LanguageToggleButton.h"
#include "tests/ConsentApproved.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Zentavo::Common::GlobalVariablesHolder_SO;
using Zentavo::Managers::GameStartup;

// Ends with a slash so that paths can be appended. It is a plain character pointer, so wrap it in
// std::string before adding another literal.
constexpr const char* View = "Canvas/SettingsView/";

// Leaves each test on the open settings screen of a booted game. The page addresses and the
// recording opener are put in place before the boot, and both are removed afterwards.
class SettingsScreenTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The three page buttons cover three situations: terms has an https address, privacy a
        // plain http one, and support is not set here. The final 1 overwrites a value already in
        // the environment.
        setenv("ZENTAVO_TERMS_URL", "https://terms.example/game", 1);
        setenv("ZENTAVO_PRIVACY_URL", "http://plain.example/privacy", 1);
        // Records the addresses instead of opening a browser; the page test reads that list.
        engine::UrlOpener::SetBackend(std::make_unique<engine::RecordingUrlOpener>());
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(StepUntil(
            [] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 600));
        ASSERT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Settings"), engine::UIDriver::Result::Pressed);
        ASSERT_TRUE(
            StepUntil([] { return engine::UIView::FindVisible("SettingsView", "Main Menu") != nullptr; }, 5));
    }
    // Environment variables and the opener belong to the whole process, so tests that run later
    // would otherwise inherit them.
    void TearDown() override {
        unsetenv("ZENTAVO_TERMS_URL");
        unsetenv("ZENTAVO_PRIVACY_URL");
        engine::UrlOpener::SetBackend(nullptr);
        ShellTest::TearDown();
    }

    static Zentavo::Common::SettingsVariablesHolder_SO& Settings() {
        return *GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
    }
    // Takes a path below the settings view. A missing object reads as off, so expecting false
    // doesn't prove that the toggle exists; an object that is found must have a Toggle.
    static bool IsOn(const std::string& path) {
        const engine::GameObject* object = engine::UIDriver::Find(View + path);
        return object != nullptr && object->GetComponent<engine::Toggle>()->isOn();
    }
};

TEST_F(SettingsScreenTest, SwitchesFollowAndChangeTheirSettings) {
    // Pairs a switch with the getter of its setting, held as a member function pointer so that one
    // loop can test all three.
    struct Case {
        const char* path;
        Zentavo::Common::BoolVariable* (Zentavo::Common::SettingsVariablesHolder_SO::*variable)() const;
    };
    for (const Case c : {Case{"Panel/Music", &Zentavo::Common::SettingsVariablesHolder_SO::MusicVolume},
                         Case{"Panel/Effects", &Zentavo::Common::SettingsVariablesHolder_SO::SfxVolume},
                         Case{"Panel/Trail", &Zentavo::Common::SettingsVariablesHolder_SO::IsTrailEnabled}}) {
        SCOPED_TRACE(c.path);
        // The parentheses around the member access are required, because a call binds more tightly
        // than the .* operator.
        Zentavo::Common::BoolVariable* variable = (Settings().*c.variable)();
        ASSERT_NE(variable, nullptr);
        // The starting value is read, not assumed, so the test works whichever way the setting is
        // stored.
        const bool before = variable->Value;
        EXPECT_EQ(IsOn(c.path), before);
        auto* knob = engine::UIDriver::Find(std::string(View) + c.path + "/Knob")
                         ->GetComponent<engine::RectTransform>();
        // The knob rests at 10.5 when on and at -10.5 when off, so a switch that starts on must
        // end at -10.5.
        EXPECT_FLOAT_EQ(knob->anchoredPosition().x, before ? 10.5f : -10.5f);

        ASSERT_EQ(engine::UIDriver::Click(std::string(View) + c.path), engine::UIDriver::Result::Pressed);
        EXPECT_EQ(variable->Value, !before);
        // The setting changes with the click itself, but the knob needs some steps to slide to the
        // other side.
        StepUntil([] { return false; }, 20);
        EXPECT_FLOAT_EQ(knob->anchoredPosition().x, before ? -10.5f : 10.5f) << "the knob slid across";
    }
}

TEST_F(SettingsScreenTest, QualityAndUnitTogglesApplyOneChangeEach) {
    std::vector<int> changes;
    // Choosing a level turns one toggle on and another off. Collecting the notifications shows
    // whether that counts as one change or as two.
    Zentavo::Common::EventManager::OnSettingsChanged.Subscribe(
        &changes, [&changes](int level) { changes.push_back(level); });
    const int saved = static_cast<int>(Settings().GetQualitySettings());
    // Indexed by the numeric quality level, so the order must match that setting's values, from 0
    // to 3.
    const char* levels[] = {"Low", "Medium", "High", "Advanced"};
    EXPECT_TRUE(IsOn(std::string("Panel/Quality/") + levels[saved]));
    // Picks a level that differs from the current one, so the click is a real change: level 2
    // leads to 0, and any other level leads to 2.
    const int other = saved == 2 ? 0 : 2;
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Panel/Quality/" + levels[other]),
              engine::UIDriver::Result::Pressed);
    EXPECT_EQ(changes, std::vector<int>{other});
    EXPECT_EQ(static_cast<int>(Settings().GetQualitySettings()), other);

    // Going to miles and then back to kilometres exercises both toggles, whichever unit was set at
    // the start.
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Panel/Units/Mph"),
              engine::UIDriver::Result::Pressed);
    EXPECT_FALSE(Settings().IsMetricKMH()->Value);
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Panel/Units/Kmh"),
              engine::UIDriver::Result::Pressed);
    EXPECT_TRUE(Settings().IsMetricKMH()->Value);
}

TEST_F(SettingsScreenTest, PagesOpenOnlyWhenConfiguredAndSecureAndClosingSaves) {
    engine::UIDriver::Click(std::string(View) + "Panel/Buttons/Terms");
    engine::UIDriver::Click(std::string(View) + "Panel/Buttons/Privacy");
    engine::UIDriver::Click(std::string(View) + "Panel/Buttons/Support");
    EXPECT_EQ(engine::UrlOpener::recording()->opened, std::vector<std::string>{"https://terms.example/game"})
        << "a plain-http page and a page nobody configured open nothing";

    EXPECT_FALSE(engine::UIDriver::ReadText(std::string(View) + "Panel/Version").empty());
    // The click flips the setting, and the value read after it is the one that closing the screen
    // must save.
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Panel/Music"), engine::UIDriver::Result::Pressed);
    const bool music = Settings().MusicVolume()->Value;
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Back"), engine::UIDriver::Result::Pressed);
    StepUntil([] { return false; }, 3);
    // What is stored now is what a restart reads.
    GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder()->MusicVolume()->Value = !music;
    // The value in memory was just set to the opposite, so the expected one can come only from
    // what was stored.
    ASSERT_TRUE(Zentavo::SaveSystem::SaveManager::Instance().LoadGlobalVariables());
    EXPECT_EQ(Settings().MusicVolume()->Value, music);
}

TEST_F(SettingsScreenTest, TheLanguagePopupOffersEveryLanguageButTheLast) {
    // The content brings one language and the loop adds two, which gives the three asserted below.
    ASSERT_TRUE(engine::Localization::LoadContent());
    for (const auto& [name, code] : {std::pair{"Deutsch", "de"}, std::pair{"Italiano", "it"}}) {
        engine::Language language;
        language.name = name;
        language.code = code;
        engine::Localization::AddLanguage(language);
    }
    ASSERT_EQ(engine::Localization::Languages().size(), 3u);
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Panel/Buttons/Language"),
              engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(StepUntil(
        [] { return engine::Object::FindObjectOfType<Zentavo::UI::LanguagePopUp>() != nullptr; }, 10));
    // The popup is found as soon as it exists; the extra steps give it time to fill its list of
    // buttons.
    StepUntil([] { return false; }, 3);
    const auto* popup = engine::Object::FindObjectOfType<Zentavo::UI::LanguagePopUp>();
    // Three languages give two buttons, as the last one is not offered.
    ASSERT_EQ(popup->Buttons().size(), 2u);
    const std::string current = engine::Localization::CurrentLanguage();
    auto* second = popup->Buttons()[1].get();
    ASSERT_NE(second, nullptr);
    const std::string chosen = second->LanguageName();
    // The language must differ from the current one, or the checks below would pass without any
    // change.
    ASSERT_NE(chosen, current);
    // Sets the toggle directly instead of pressing it by path, so this covers the button's
    // reaction and not the click.
    second->toggle.get()->SetIsOn(true);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), chosen);
    EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(engine::Localization::LanguageStorageKey)), chosen)
        << "the choice is kept";
}

} // namespace
