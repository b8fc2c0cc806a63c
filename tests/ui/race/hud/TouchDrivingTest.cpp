// A touch player in a real street race: a finger on the gas and another on a steering button drive
// the player's car together, each let go on its own; the touch controls give way to a gamepad.

#include "race/RaceTestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/race/RaceMenuScreens.h"
#include "game/ui/race/hud/RaceHudScreens.h"
#include "game/ui/race/hud/TouchControlsByDevice.h"
#include "game/vehicle/input/InputControls.h"

#include <cmath>
#include <string>

namespace {

using namespace Zentavo;
using InGameSystem::RacingSceneBuilder;

// Loads a real street race, sends raw touches and gamepad values into the input system, and reads
// the result from the shared input controls and from the touch controls' own visibility. The
// fixture picks race, track and car in the active race holder before it loads the scene, then
// steps frames until the start event arrives, so the tests begin in a running race. Touch points
// come from the buttons' current screen rectangles, not from fixed coordinates, so a changed
// layout does not break the tests.
constexpr const char* StreetControls = "Controls/Touch/HudTouchControls/Street/";

class TouchDrivingTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        UI::EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        Managers::ScreenBuilders::Clear();
        UI::RaceHudScreens::Register();
        UI::RaceMenuScreens::Register();
        RacingSceneBuilder::Register();
        // Subscribed before the scene loads, so a start raised at any point during loading or the
        // countdown is counted. The scoped handle is kept in a member because the callback writes
        // to this fixture.
        started = InGameSystem::Events::EventManager::OnRaceStarted.SubscribeScoped([this] { ++raceStarts; });

        InGameSystem::ActiveRaceVariablesHolder_SO* holder = RacingSceneBuilder::ActiveRaceHolder();
        auto* race = Load<CarSystem::Race_SO>("Race_E_Street_Series_0");
        ASSERT_NE(race, nullptr);
        holder->SetSelectedRaceCategoryListHolder(race->RaceCategoryListHolder());
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(Load<CarSystem::CarDatabase_SO>("Car_GTR_STREET"));
        engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
        // Stops at the first start, or after 3000 frames, so a race that never starts fails the
        // assertion below instead of hanging the run.
        for (int i = 0; i < 3000 && raceStarts == 0; ++i) {
            Frames(1);
        }
        ASSERT_EQ(raceStarts, 1);
        Frames(10);
        view = engine::UIView::Find("RaceView", "Race")->transform();
    }

    void TearDown() override {
        Managers::ScreenBuilders::Clear();
        UI::EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        RaceTestWorld::TearDown();
    }

    // A missing button is reported as a non-fatal failure and the zero vector comes back, since a
    // fatal assertion cannot be used in a function that returns a value.
    engine::Vector2 CentreOf(const std::string& button) const {
        engine::Transform* at = view->Find(StreetControls + button);
        EXPECT_NE(at, nullptr) << button;
        return at != nullptr
                   ? engine::UIEventSystem::ScreenRect(*at->GetComponent<engine::RectTransform>()).center()
                   : engine::Vector2{};
    }

    // A device is added only when no touchscreen is current. The tests may call this again for
    // each step, and the end of a touch has to reach the device that began it.
    static engine::Touchscreen& Screen() {
        return engine::Touchscreen::current() != nullptr
                   ? *engine::Touchscreen::current()
                   : engine::InputSystem::AddDevice<engine::Touchscreen>();
    }

    static const KARVO_Inputs& Inputs() { return InputControls::Instance()->inputs; }

    engine::Transform* view = nullptr;
    int raceStarts = 0;
    engine::ScopedSubscription started;
};

TEST_F(TouchDrivingTest, TwoFingersHoldTheGasAndSteerAtOnceAndEachLetsGoAlone) {
    engine::Touchscreen& screen = Screen();
    // The ids 1 and 2 keep the fingers apart, and each later end or cancel names the finger it
    // means.
    screen.BeginTouch(1, CentreOf("Gas"));
    screen.BeginTouch(2, CentreOf("Left"));
    Frames(30);
    // Full throttle and full left lie near 1 and -1; the limits of 0.9 leave room for a value that
    // has not quite reached its end.
    EXPECT_GT(Inputs().throttleInput, 0.9f);
    EXPECT_LT(Inputs().steerInput, -0.9f);

    screen.EndTouch(1, CentreOf("Gas"));
    Frames(30);
    EXPECT_LT(std::abs(Inputs().throttleInput), 0.1f) << "the gas finger lifted";
    EXPECT_LT(Inputs().steerInput, -0.9f) << "the steering finger still down";

    // The window lost the finger (focus gone): it lets go all the same.
    screen.CancelTouch(2);
    Frames(30);
    EXPECT_LT(std::abs(Inputs().steerInput), 0.1f);
}

TEST_F(TouchDrivingTest, APadButtonHidesTheTouchControlsAndATouchBringsThemBack) {
    auto* byDevice = view->Find("Controls/Touch/HudTouchControls")->GetComponent<UI::TouchControlsByDevice>();
    ASSERT_NE(byDevice, nullptr);
    ASSERT_TRUE(byDevice->IsShown());
    engine::Gamepad& pad = engine::Gamepad::current() != nullptr
                               ? *engine::Gamepad::current()
                               : engine::InputSystem::AddDevice<engine::Gamepad>();
    // A stick resting a hair off centre is no player picking up the pad.
    pad.QueueValue("leftStick", engine::Vector2{0.05f, 0.0f});
    // The controls must still be up here, so the check after the trigger shows that the trigger
    // alone hid them.
    Frames(2);
    EXPECT_TRUE(byDevice->IsShown());
    pad.QueueValue("rightTrigger", 1.0f);
    Frames(2);
    EXPECT_FALSE(byDevice->IsShown());
    // Passes when the ray meets nothing or meets some other object; only the pedal itself is ruled
    // out.
    EXPECT_NE(engine::UIEventSystem::Raycast(CentreOf("Gas")),
              view->Find(std::string(StreetControls) + "Gas")->gameObject())
        << "hidden, the pedal takes no finger";

    // The finger lands where the hidden pedal was just shown to take no hit, so it is the touch
    // itself, not a pressed pedal, that brings the controls back.
    Screen().BeginTouch(1, CentreOf("Gas"));
    Frames(2);
    Screen().EndTouch(1, CentreOf("Gas"));
    Frames(2);
    EXPECT_TRUE(byDevice->IsShown());
}

} // namespace
