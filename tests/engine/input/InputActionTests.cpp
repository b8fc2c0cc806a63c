/*
 * Drives actions through simulated devices and checks values, phases and callbacks. Each test
 * queues key or stick changes, calls InputSystem::Update to have them processed, then reads the
 * action and takes the lines a CallbackLog gathered. Most tests use the car asset enabled by the
 * InputTest fixture; two build a small map of their own for bindings the asset lacks. Since Take
 * empties the log, an expected list covers just the callbacks since the previous Take.
 */
#include "InputTestSupport.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/log/LogCapture.h"

#include <cmath>
#include <stdexcept>

using namespace engine;
using inputtest::CallbackLog;
using inputtest::InputTest;
using Lines = std::vector<std::string>;

namespace {

// Dereferences the current keyboard without a check, so one must exist once the fixture's SetUp is
// done; no test here adds it.
Keyboard& Keys() {
    return *Keyboard::current();
}

} // namespace

// With up = 1 and down = 1 the axis reads 1 - 1 = 0 and the action is canceled although two keys
// are held. Letting go of up leaves -1, which starts it afresh.
TEST_F(InputTest, OneAxisCompositeTurnsTwoKeysIntoGasAndBrake) {
    InputAction& gas = Action("Gas");
    CallbackLog log;
    log.Watch(gas);

    struct Step {
        Key key;
        bool press;
        float value;
        Lines callbacks;
    };
    // Both sides held give the midpoint, which ends the action like a release.
    const std::vector<Step> steps = {
        {Key::UpArrow, true, 1.0f, {"started 1", "performed 1"}},
        {Key::DownArrow, true, 0.0f, {"canceled 0"}},
        {Key::UpArrow, false, -1.0f, {"started -1", "performed -1"}},
        {Key::DownArrow, false, 0.0f, {"canceled 0"}},
    };
    for (const Step& step : steps) {
        // Changes one key per update, so each step sees the state left by the steps before it.
        step.press ? Keys().Press(step.key) : Keys().Release(step.key);
        InputSystem::Update();
        EXPECT_FLOAT_EQ(gas.ReadValue<float>(), step.value) << Keyboard::KeyName(step.key);
        EXPECT_EQ(log.Take(), step.callbacks) << Keyboard::KeyName(step.key);
    }
    EXPECT_EQ(gas.phase(), InputActionPhase::Waiting);
}

// W and the up arrow belong to two different 1DAxis composites of Gas. The value stays at 1 while
// either is held, so three updates yield one started and one performed.
TEST_F(InputTest, TwoBindingsOfOneActionActAsOneUntilBothAreReleased) {
    InputAction& gas = Action("Gas");
    CallbackLog log;
    log.Watch(gas);

    Keys().Press(Key::W);
    InputSystem::Update();
    Keys().Press(Key::UpArrow);
    InputSystem::Update();
    Keys().Release(Key::W);
    InputSystem::Update();
    EXPECT_EQ(log.Take(), (Lines{"started 1", "performed 1"}));
    EXPECT_FLOAT_EQ(gas.ReadValue<float>(), 1.0f);
    // The control behind the value moves from W to the up arrow without a callback.
    EXPECT_EQ(gas.activeControl(), &Keys()[Key::UpArrow]);

    Keys().Release(Key::UpArrow);
    InputSystem::Update();
    EXPECT_EQ(log.Take(), (Lines{"canceled 0"}));
}

// Both events are queued before a single update. They are handled one after the other, so the
// press is not lost even though the key is up again when the update ends.
TEST_F(InputTest, PressAndReleaseInOneFrameStillReachTheGame) {
    InputAction& nitro = Action("NOS");
    CallbackLog log;
    log.Watch(nitro);

    Keys().Press(Key::RightShift);
    Keys().Release(Key::RightShift);
    InputSystem::Update();
    EXPECT_EQ(log.Take(), (Lines{"started 1", "performed 1", "canceled 0"}));
    EXPECT_TRUE(nitro.WasPressedThisFrame());
    EXPECT_TRUE(nitro.WasReleasedThisFrame());
    EXPECT_TRUE(nitro.WasPerformedThisFrame());
    EXPECT_FALSE(nitro.IsPressed());

    // An update with no new events clears the this-frame flags.
    InputSystem::Update();
    EXPECT_FALSE(nitro.WasPressedThisFrame());
    EXPECT_FALSE(nitro.WasPerformedThisFrame());
}

TEST_F(InputTest, PressedStateAndThisFrameFlagsFollowTheUpdates) {
    InputAction& handbrake = Action("Handbrake");
    Keys().Press(Key::Space);
    EXPECT_FALSE(handbrake.IsPressed()) << "nothing changes before the update";
    InputSystem::Update();
    EXPECT_TRUE(handbrake.IsPressed());
    EXPECT_TRUE(handbrake.WasPressedThisFrame());
    EXPECT_TRUE(Keys()[Key::Space].wasPressedThisFrame());
    InputSystem::Update();
    EXPECT_TRUE(handbrake.IsPressed());
    EXPECT_FALSE(handbrake.WasPressedThisFrame());
    EXPECT_FLOAT_EQ(handbrake.ReadValue<float>(), 1.0f);
}

// Started, performed and pressed have different limits. 0.3 is off zero, so the action starts, but
// it is short of the press point; 0.8 passes that point and performs. At 0.45 the press still
// holds, at 0.2 it ends without a callback, and canceled waits until the trigger is back at 0.
TEST_F(InputTest, ButtonActionPerformsEachTimeThePressPointIsPassed) {
    InputActionMap map("Pad");
    InputAction& fire = map.AddAction("Fire", InputActionType::Button);
    InputBinding binding;
    binding.path = "<Gamepad>/rightTrigger";
    // Ties the binding to its action by name within this map.
    binding.action = "Fire";
    map.AddBinding(binding);
    Gamepad& pad = InputSystem::AddDevice<Gamepad>();
    // The map is not part of the asset, so the fixture has not enabled it.
    map.Enable();
    CallbackLog log;
    log.Watch(fire);

    struct Step {
        float trigger;
        Lines callbacks;
        bool pressed;
    };
    // Released below 3/4 of the press point: the next push past it performs again.
    const std::vector<Step> steps = {
        {0.3f, {"started 0.3"}, false},
        {0.8f, {"performed 0.8"}, true},
        {0.45f, {}, true},
        {0.2f, {}, false},
        {0.9f, {"performed 0.9"}, true},
        {0.0f, {"canceled 0"}, false},
    };
    for (const Step& step : steps) {
        pad.QueueValue("rightTrigger", step.trigger);
        InputSystem::Update();
        EXPECT_EQ(log.Take(), step.callbacks) << step.trigger;
        EXPECT_EQ(fire.IsPressed(), step.pressed) << step.trigger;
    }
}

TEST_F(InputTest, TwoAxisCompositeNormalisesDiagonalsAndStrongestSourceWins) {
    InputAction& navigate = Action("UI/Navigate");
    Keys().Press(Key::W);
    Keys().Press(Key::D);
    InputSystem::Update();
    // Up and right give (1, 1), of length sqrt(2), which is scaled to length 1: about 0.707 on
    // each axis.
    const Vector2 diagonal = navigate.ReadValue<Vector2>();
    EXPECT_NEAR(diagonal.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(diagonal.y, std::sqrt(0.5f), 1e-6f);
    // The action holds a Vector2, and asking for another type throws instead of converting.
    EXPECT_THROW((void)navigate.ReadValue<float>(), std::logic_error);

    Keys().Release(Key::W);
    Keys().Release(Key::D);
    // The pad arrives after the asset was enabled, and its leftStick binding still takes effect on
    // the next update.
    Gamepad& pad = InputSystem::AddDevice<Gamepad>();
    pad.QueueValue("leftStick", Vector2(-0.3f, 0.0f));
    InputSystem::Update();
    EXPECT_EQ(navigate.ReadValue<Vector2>(), Vector2(-0.3f, 0.0f));
    EXPECT_EQ(navigate.activeControl(), &pad.leftStick());

    // The stick stays at length 0.3 while the key gives length 1. The stronger source replaces the
    // weaker one whole, so x is 0 and not -0.3.
    Keys().Press(Key::S);
    InputSystem::Update();
    EXPECT_EQ(navigate.ReadValue<Vector2>(), Vector2(0.0f, -1.0f)) << "the key pushes further than the stick";
}

// W feeds Gas and the up part of UI/Navigate at once, so one held key shows which bindings a mask
// lets through. Group names are compared whole: "Keyboard" does not select "Keyboard&Mouse". The
// composite heads have empty groups, yet they keep working as long as their parts match.
TEST_F(InputTest, BindingMaskByControlSchemeChoosesTheBindings) {
    InputAction& gas = Action("Gas");
    InputAction& navigate = Action("UI/Navigate");
    Keys().Press(Key::W);
    InputSystem::Update();
    ASSERT_FLOAT_EQ(gas.ReadValue<float>(), 1.0f);

    struct Case {
        const char* group;
        float gas;
        float navigateY;
    };
    // Player keyboard bindings carry both scheme groups; the UI keyboard ones only "Keyboard&Mouse".
    for (const Case& c : {Case{"Mobile", 1.0f, 0.0f}, Case{"Keyboard", 1.0f, 0.0f},
                          Case{"Gamepad", 0.0f, 0.0f}, Case{"Keyboard&Mouse", 0.0f, 1.0f}}) {
        asset->SetBindingMask(InputBinding::MaskByGroup(c.group));
        InputSystem::Update();
        EXPECT_FLOAT_EQ(gas.ReadValue<float>(), c.gas) << c.group;
        EXPECT_FLOAT_EQ(navigate.ReadValue<Vector2>().y, c.navigateY) << c.group;
    }
    // An empty optional lifts the mask, and the key that is still held counts again.
    asset->SetBindingMask(std::nullopt);
    InputSystem::Update();
    EXPECT_FLOAT_EQ(gas.ReadValue<float>(), 1.0f);

    asset->FindActionMap("Player")->SetBindingMask(InputBinding::MaskByGroup("Gamepad"));
    CallbackLog log;
    // The log starts watching after the mask is set and still sees the cancel, so the cancel comes
    // from the update and not from SetBindingMask.
    log.Watch(gas);
    InputSystem::Update();
    EXPECT_EQ(log.Take(), (Lines{"canceled 0"})) << "a held key that the mask takes away ends the action";
    EXPECT_FLOAT_EQ(navigate.ReadValue<Vector2>().y, 1.0f) << "the UI map keeps its own bindings";
}

TEST_F(InputTest, DisabledActionsIgnoreInputAndDisablingCancelsAtOnce) {
    InputAction& gas = Action("Gas");
    CallbackLog log;
    log.Watch(gas);
    Keys().Press(Key::W);
    InputSystem::Update();
    // Drops the lines of the first press, leaving the log empty for the cancel.
    log.Take();

    gas.Disable();
    // No update lies between Disable and this check: the cancel is raised inside Disable itself.
    EXPECT_EQ(log.Take(), (Lines{"canceled 0"}));
    EXPECT_EQ(gas.phase(), InputActionPhase::Disabled);
    EXPECT_FLOAT_EQ(gas.ReadValue<float>(), 0.0f);
    // One disabled action is enough for the whole map to report that it is not enabled.
    EXPECT_FALSE(asset->FindActionMap("Player")->enabled());
    Keys().Press(Key::UpArrow);
    InputSystem::Update();
    EXPECT_TRUE(log.Take().empty());

    // A value action looks at what is already held when it comes back.
    gas.Enable();
    InputSystem::Update();
    EXPECT_EQ(log.Take(), (Lines{"started 1", "performed 1"}));
}

// Submit is a Button and its JSON sets no initialStateCheck, so a key held since before Enable is
// ignored, unlike Gas in the test above.
TEST_F(InputTest, ButtonWithoutInitialStateCheckWaitsForAFreshPress) {
    InputAction& submit = Action("UI/Submit");
    submit.Disable();
    Keys().Press(Key::Enter);
    InputSystem::Update();
    CallbackLog log;
    log.Watch(submit);
    submit.Enable();
    InputSystem::Update();
    EXPECT_TRUE(log.Take().empty());

    // The release has to come first, because the ignored key is still down. It raises no canceled,
    // as the action had not started.
    Keys().Release(Key::Enter);
    Keys().Press(Key::Enter);
    InputSystem::Update();
    EXPECT_EQ(log.Take(), (Lines{"started 1", "performed 1"}));
}

TEST_F(InputTest, ProcessorsShapeTheBindingValue) {
    InputActionMap map("Tuned");
    InputAction& axis = map.AddAction("Axis");
    InputBinding inverted;
    inverted.path = "<Keyboard>/i";
    inverted.action = "Axis";
    // A pressed key reads 1; invert makes it -1 and the scale -0.5.
    inverted.processors = "invert,scale(factor=0.5)";
    map.AddBinding(inverted);
    InputBinding clamped;
    clamped.path = "<Gamepad>/leftStick/x";
    clamped.action = "Axis";
    clamped.processors = "clamp(min=-0.25,max=0.25)";
    map.AddBinding(clamped);
    Gamepad& pad = InputSystem::AddDevice<Gamepad>();
    map.Enable();

    Keys().Press(Key::I);
    InputSystem::Update();
    EXPECT_FLOAT_EQ(axis.ReadValue<float>(), -0.5f);
    // Were the key still held, it would push further than the stick and hide the clamped value,
    // 0.9 cut to 0.25.
    Keys().Release(Key::I);
    pad.QueueValue("leftStick", Vector2(0.9f, 0.0f));
    InputSystem::Update();
    EXPECT_FLOAT_EQ(axis.ReadValue<float>(), 0.25f);
}

TEST_F(InputTest, ACallbackThatThrowsIsLoggedAndTheUpdateGoesOn) {
    InputAction& up = Action("Shift Up");
    InputAction& down = Action("Shift Down");
    up.performed.Subscribe(
        this, [](const InputAction::CallbackContext&) { throw std::runtime_error("gearbox jammed"); });
    CallbackLog log;
    log.Watch(down);

    LogCapture capture;
    Keys().Press(Key::LeftShift);
    Keys().Press(Key::LeftCtrl);
    InputSystem::Update();
    EXPECT_TRUE(capture.Contains("gearbox jammed", LogLevel::Error));
    // The log names the action by map and name, so the failing callback can be traced.
    EXPECT_TRUE(capture.Contains("Player/Shift Up"));
    // The exception does not undo the action's own state, and the other action still gets its
    // callbacks in the same update.
    EXPECT_TRUE(up.IsPressed());
    EXPECT_EQ(log.Take(), (Lines{"started 1", "performed 1"}));
}

TEST_F(InputTest, CallbacksMayDisableActionsWhileTheUpdateRuns) {
    InputAction& gas = Action("Gas");
    InputAction& steering = Action("Steering");
    // Runs in the middle of the update that also carries the D press for Steering.
    gas.performed.Subscribe(this, [&steering](const InputAction::CallbackContext&) { steering.Disable(); });
    CallbackLog log;
    log.Watch(steering);

    Keys().Press(Key::W);
    Keys().Press(Key::D);
    InputSystem::Update();
    // Steering was disabled before it could start, so there is not even a canceled.
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(steering.enabled());
    EXPECT_FLOAT_EQ(steering.ReadValue<float>(), 0.0f);
}

TEST_F(InputTest, KeyboardCombinedControlsAndDeviceErrors) {
    Keys().Press(Key::RightShift);
    InputSystem::Update();
    // "shift" is a combined control: pressing the right shift key is enough to press it.
    const InputControl& shift = Keys().GetControl("shift");
    EXPECT_TRUE(shift.isPressed());
    EXPECT_TRUE(Keys().anyKey().wasPressedThisFrame());
    EXPECT_EQ(Keyboard::FindKey("UPARROW"), Key::UpArrow);
    EXPECT_EQ(Keyboard::KeyName(Key::Digit0), "0");

    // A combined control takes its state from its keys and cannot be set directly. The next two
    // lines cover a value of the wrong type and a name the keyboard does not have.
    EXPECT_THROW(Keys().QueueValue("shift", 1.0f), std::invalid_argument);
    EXPECT_THROW(Keys().QueueValue("space", Vector2(1.0f, 0.0f)), std::invalid_argument);
    EXPECT_THROW(Keys().QueueValue("turbo", 1.0f), std::invalid_argument);
}
