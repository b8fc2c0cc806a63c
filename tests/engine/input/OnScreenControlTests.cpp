/*
 * Feeds pointer calls to on-screen buttons and sticks and checks how the bound actions respond. A
 * control is made from a path, gets a place on a virtual device, and its pointer calls are
 * followed by InputSystem::Update() before an action is read. The tests also check that virtual
 * devices stay apart from real ones and go away with their last control.
 */
#include "InputTestSupport.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenStick.h"

#include <memory>

using namespace engine;
using inputtest::CallbackLog;
using inputtest::InputTest;
using Lines = std::vector<std::string>;

namespace {

// Looks at the global device list, so it shows whether controls share a virtual device and whether
// an unused one is gone.
std::size_t OnScreenDevices() {
    std::size_t count = 0;
    for (const InputDevice* device : InputSystem::devices()) {
        count += device->onScreen() ? 1 : 0;
    }
    return count;
}

} // namespace

TEST_F(InputTest, OnScreenButtonPressesItsControlPathAndTheBoundAction) {
    InputAction& handbrake = Action("Handbrake");
    CallbackLog log;
    log.Watch(handbrake);
    auto button = std::make_unique<OnScreenButton>("<Keyboard>/space");
    ASSERT_NE(button->control(), nullptr);
    EXPECT_TRUE(button->control()->device().onScreen());

    button->OnPointerDown();
    InputSystem::Update();
    EXPECT_EQ(log.Take(), (Lines{"started 1", "performed 1"}));
    EXPECT_TRUE(button->control()->isPressed());
    EXPECT_FALSE(Keyboard::current()->GetKey(Key::Space).isPressed()) << "the real keyboard is untouched";
    EXPECT_NE(Keyboard::current(), &button->control()->device());

    button->OnPointerUp();
    InputSystem::Update();
    // Only the new line is expected, so Take() must hand over the log and empty it.
    EXPECT_EQ(log.Take(), (Lines{"canceled 0"}));
}

TEST_F(InputTest, OnScreenGamepadButtonSubmitsThroughItsUsage) {
    InputAction& submit = Action("UI/Submit");
    OnScreenButton button("<Gamepad>/buttonSouth");
    button.OnPointerDown();
    InputSystem::Update();
    EXPECT_TRUE(submit.WasPerformedThisFrame());
    EXPECT_EQ(submit.activeControl(), button.control());
    EXPECT_EQ(Gamepad::current(), nullptr) << "a virtual pad is not a real one";
}

TEST_F(InputTest, ReleasingAHeldOnScreenControlEndsTheActionAndFreesTheDevice) {
    InputAction& handbrake = Action("Handbrake");
    InputAction& nitro = Action("NOS");
    auto brake = std::make_unique<OnScreenButton>("<Keyboard>/space");
    auto boost = std::make_unique<OnScreenButton>("<Keyboard>/rightShift");
    EXPECT_EQ(OnScreenDevices(), 1u) << "controls of one layout share a device";
    brake->OnPointerDown();
    boost->OnPointerDown();
    InputSystem::Update();
    ASSERT_TRUE(handbrake.IsPressed());

    // The button is destroyed while held, with no OnPointerUp(), so its destruction has to release
    // the key. The boost button still uses the shared keyboard, which keeps the count at 1.
    brake.reset();
    InputSystem::Update();
    EXPECT_FALSE(handbrake.IsPressed());
    EXPECT_TRUE(nitro.IsPressed());
    EXPECT_EQ(OnScreenDevices(), 1u);

    // The virtual keyboard loses its last control and a virtual pad appears, so the count stays at
    // 1.
    boost->SetControlPath("<Gamepad>/buttonNorth");
    InputSystem::Update();
    EXPECT_FALSE(nitro.IsPressed()) << "a new path lets go of the old control";
    EXPECT_EQ(OnScreenDevices(), 1u) << "only the pad is left";
    EXPECT_NE(InputSystem::FindDevice("Keyboard"), nullptr);
}

TEST_F(InputTest, OnScreenControlPathsAreChecked) {
    OnScreenButton button;
    EXPECT_EQ(button.control(), nullptr);
    // Without a path there is no control, and a press must pass without throwing.
    button.OnPointerDown();
    for (const char* bad : {"<Accelerometer>/acceleration", "<Keyboard>/turbo", "<Keyboard>/anyKey",
                            "<Touchscreen>/touch*/press", "space"}) {
        EXPECT_THROW(button.SetControlPath(bad), std::invalid_argument) << bad;
    }
    // A rejected path must not leave a device behind.
    EXPECT_EQ(OnScreenDevices(), 0u);
    // Construction accepts the stick's path; the mismatch shows only when the button is pressed.
    OnScreenButton stickAsButton("<Gamepad>/leftStick");
    EXPECT_THROW(stickAsButton.OnPointerDown(), std::invalid_argument);
}

TEST_F(InputTest, OnScreenStickGivesItsOffsetOverTheRange) {
    InputAction& navigate = Action("UI/Navigate");
    OnScreenStick stick("<Gamepad>/leftStick");
    stick.SetMovementRange(40.0f);

    stick.OnPointerDown({200, 200});
    // The drag is 20 to the right of the press point, and 20 / 40 gives 0.5.
    stick.OnDrag({220, 200});
    InputSystem::Update();
    EXPECT_EQ(navigate.ReadValue<Vector2>(), Vector2(0.5f, 0.0f));

    // The offset counts from the press point, not from the last drag: (0, -100) is cut to (0,
    // -40), which reads as -1.
    stick.OnDrag({200, 100});
    InputSystem::Update();
    EXPECT_EQ(navigate.ReadValue<Vector2>(), Vector2(0.0f, -1.0f)) << "clamped to the range";
    EXPECT_EQ(stick.knobOffset(), Vector2(0.0f, -40.0f));

    stick.OnPointerUp();
    InputSystem::Update();
    EXPECT_EQ(navigate.phase(), InputActionPhase::Waiting);
    EXPECT_THROW(stick.SetMovementRange(0.0f), std::invalid_argument);
}
