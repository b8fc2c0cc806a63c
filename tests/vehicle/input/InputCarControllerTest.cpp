/*
 * Follows the car's controls from a key press to the action callbacks, and also checks the shipped
 * control asset and the on-screen button that stands in for a key. A press only changes the
 * keyboard's state; InputSystem::Update turns it into callbacks, which PlayerLog keeps as lines of
 * text. Engine and input system are shared by the whole process, so the fixture resets both before
 * and after each test.
 */
#include "game/vehicle/input/CustomOnScreenButton.h"
#include "game/vehicle/input/InputCarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::InputAction;
using engine::InputSystem;
using engine::Key;
using engine::Keyboard;

// Remembers which of its handlers ran, as "Gas performed 1".
class PlayerLog : public InputCarController::IPlayerActions {
    using Context = InputCarController::CallbackContext;

public:
    std::vector<std::string> lines;

    void OnGas(const Context& c) override { Record("Gas", c); }
    void OnSteering(const Context& c) override { Record("Steering", c); }
    void OnHandbrake(const Context& c) override { Record("Handbrake", c); }
    void OnNOS(const Context& c) override { Record("NOS", c); }
    void OnShiftUp(const Context& c) override { Record("ShiftUp", c); }
    void OnShiftDown(const Context& c) override { Record("ShiftDown", c); }
    void OnAcceleratorSteering(const Context& c) override { Record("AcceleratorSteering", c); }
    void OnEscape(const Context& c) override { Record("Escape", c); }

private:
    // A phase that is neither started nor performed is taken as canceled. The value is written
    // with std::to_string, so 1 appears as 1.000000 and expected lines must be built the same way.
    void Record(const char* action, const Context& c) {
        const char* phase = c.started() ? "started" : c.performed() ? "performed" : "canceled";
        lines.push_back(std::string(action) + " " + phase + " " + std::to_string(c.ReadValue<float>()));
    }
};

class InputCarControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        InputSystem::Reset();
    }
    void TearDown() override {
        engine::Engine::Reset();
        InputSystem::Reset();
    }

    // Each helper runs its own update, so a press and its release never fall into the same one.
    static void Press(Key key) {
        Keyboard::current()->Press(key);
        InputSystem::Update();
    }
    static void Release(Key key) {
        Keyboard::current()->Release(key);
        InputSystem::Update();
    }
};

TEST_F(InputCarControllerTest, ShippedAssetHoldsBothMapsAndSchemes) {
    InputCarController controls;
    EXPECT_EQ(controls.asset().name(), "InputCarController");
    // Eight actions match the eight handlers that PlayerLog overrides.
    EXPECT_EQ(controls.Player().Get().actions().size(), 8u);
    EXPECT_EQ(controls.Player().Get().bindings().size(), 18u);
    EXPECT_EQ(controls.UI().Get().actions().size(), 10u);
    EXPECT_EQ(controls.KeyboardScheme().bindingGroup, "Keyboard");
    EXPECT_EQ(controls.MobileScheme().bindingGroup, "Mobile");
    // Comparing addresses shows that the accessor and the lookup by path give the same action
    // object, not two equal ones.
    EXPECT_EQ(&controls.Player().AcceleratorSteering(), controls.FindAction("Player/AcceleratorSteering"));
}

TEST_F(InputCarControllerTest, KeyboardDrivesTheCarActionsUnderEitherScheme) {
    struct Case {
        const char* scheme;
        Key key;
        const char* action;
        float value;
    };
    // The keyboard keys are tried under the Mobile scheme as well, since they must work there too.
    // Opposite keys share one action and differ by sign: W gives Gas 1, S gives Gas -1.
    const std::vector<Case> cases = {
        {"Keyboard", Key::UpArrow, "Gas", 1.0f},
        {"Mobile", Key::W, "Gas", 1.0f},
        {"Keyboard", Key::S, "Gas", -1.0f},
        {"Mobile", Key::LeftArrow, "Steering", -1.0f},
        {"Keyboard", Key::D, "Steering", 1.0f},
        {"Mobile", Key::Space, "Handbrake", 1.0f},
        {"Keyboard", Key::RightShift, "NOS", 1.0f},
        {"Mobile", Key::LeftShift, "ShiftUp", 1.0f},
        {"Keyboard", Key::LeftCtrl, "ShiftDown", 1.0f},
        {"Mobile", Key::Escape, "Escape", 1.0f},
    };
    for (const Case& c : cases) {
        // Starting over for each case keeps the keys and controls of the previous one from adding
        // callbacks.
        InputSystem::Reset();
        InputCarController controls;
        // The mask is in place before Enable, so the actions never run with the other scheme's
        // bindings.
        controls.SetBindingMask(engine::InputBinding::MaskByGroup(c.scheme));
        PlayerLog log;
        controls.Player().SetCallbacks(&log);
        controls.Enable();
        // An update with no key down comes first, so the press is seen as a change.
        InputSystem::Update();
        Press(c.key);
        ASSERT_FALSE(log.lines.empty()) << c.scheme << " " << c.action;
        // The last line is checked because a press reports started before performed.
        EXPECT_EQ(log.lines.back(), std::string(c.action) + " performed " + std::to_string(c.value))
            << c.scheme;
        Release(c.key);
        EXPECT_EQ(log.lines.back(), std::string(c.action) + " canceled " + std::to_string(0.0f)) << c.scheme;
    }
}

TEST_F(InputCarControllerTest, NewCallbacksReplaceTheOldOnesInEveryPhase) {
    InputCarController controls;
    PlayerLog first;
    PlayerLog second;
    controls.Player().SetCallbacks(&first);
    // The second call must detach the first log in all phases, or first would collect lines as
    // well.
    controls.Player().SetCallbacks(&second);
    controls.Enable();
    InputSystem::Update();
    Press(Key::UpArrow);
    Release(Key::UpArrow);
    EXPECT_TRUE(first.lines.empty());
    // The whole list is compared, so a handler registered twice would show up as repeated lines.
    // Started and performed both come from the single update after the press.
    EXPECT_EQ(second.lines, (std::vector<std::string>{"Gas started " + std::to_string(1.0f),
                                                      "Gas performed " + std::to_string(1.0f),
                                                      "Gas canceled " + std::to_string(0.0f)}));
    // Passing null only detaches: the press that follows leaves the count at the three lines from
    // before.
    controls.Player().SetCallbacks(nullptr);
    Press(Key::UpArrow);
    EXPECT_EQ(second.lines.size(), 3u);
}

TEST_F(InputCarControllerTest, AnAssetWithoutACarActionIsRefused) {
    std::string json = InputCarController::ReadShippedAsset();
    // Every occurrence is renamed, so the asset lacks just this one action. The 12 is the length
    // of the name with its quotes, and the loop ends because the new text no longer matches.
    for (auto at = json.find("\"Shift Down\""); at != std::string::npos; at = json.find("\"Shift Down\"")) {
        json.replace(at, 12, "\"Gear Down\"");
    }
    EXPECT_THROW(InputCarController controls(json), std::invalid_argument);
}

TEST_F(InputCarControllerTest, OnScreenButtonHoldsItsKeyUntilTheLastFingerLifts) {
    InputCarController controls;
    PlayerLog log;
    controls.Player().SetCallbacks(&log);
    controls.Enable();
    InputSystem::Update();
    auto* button = engine::GameObject::Create("Gas Button")->AddComponent<CustomOnScreenButton>();
    // The path names the key that the button holds down, so Gas is reached through its normal
    // keyboard binding.
    button->SetControlPathInternal("<Keyboard>/upArrow");

    // Two downs stand for two fingers on the same button; the button has to count them and not
    // just remember that it is pressed.
    button->OnPointerDown();
    button->OnPointerDown();
    InputSystem::Update();
    EXPECT_EQ(controls.Player().Gas().ReadValue<float>(), 1.0f);

    button->OnPointerUp();
    InputSystem::Update();
    EXPECT_EQ(controls.Player().Gas().ReadValue<float>(), 1.0f) << "one finger still holds it";

    // The second lift brings the count to zero, and only now is the key released and Gas canceled.
    button->OnPointerUp();
    InputSystem::Update();
    EXPECT_EQ(controls.Player().Gas().ReadValue<float>(), 0.0f);
    EXPECT_EQ(log.lines.back(), "Gas canceled " + std::to_string(0.0f));
}

} // namespace
