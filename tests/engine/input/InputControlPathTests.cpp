/*
 * Checks which controls a binding path matches, and that the parts of a stick are derived from its
 * vector. The first test builds devices as plain locals and compares paths with their controls,
 * while the second sends a value through the global InputSystem. There is no fixture, so each test
 * resets that shared system itself.
 */
#include "engine/input/Gamepad.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(InputControlPath, MatchesByLayoutNameWildcardAndUsage) {
    InputSystem::Reset();
    Keyboard keyboard;
    Mouse mouse;
    Touchscreen screen;
    Gamepad pad;
    struct Case {
        const char* path;
        // A reference into one of the devices above, which must therefore outlive the table.
        const InputControl& control;
        bool matches;
    };
    // Layout and control names ignore case, and <Pointer> covers both mouse and touchscreen.
    // "touch*" is matched from the start of the name, so it takes touch3 but not primaryTouch. A
    // path must reach the control itself: naming the stick does not match its up part, and a path
    // with no device part matches nothing here.
    const Case cases[] = {
        {"<Keyboard>/upArrow", keyboard.GetKey(Key::UpArrow), true},
        {"<keyboard>/UPARROW", keyboard.GetKey(Key::UpArrow), true},
        {"<Keyboard>/upArrow", keyboard.GetKey(Key::DownArrow), false},
        {"<Keyboard>/upArrow", mouse.position(), false},
        {"<Pointer>/position", mouse.position(), true},
        {"<Pointer>/press", screen.press(), true},
        {"<Mouse>/position", screen.position(), false},
        {"<Touchscreen>/touch*/position", screen.GetControl("touch3/position"), true},
        {"<Touchscreen>/touch*/position", screen.GetControl("primaryTouch/position"), false},
        {"<Touchscreen>/primaryTouch/position", screen.GetControl("primaryTouch/position"), true},
        {"*/{Submit}", keyboard.GetKey(Key::Enter), true},
        {"*/{Submit}", pad.buttonSouth(), true},
        {"*/{Cancel}", pad.buttonSouth(), false},
        {"<Gamepad>/leftStick/up", pad.GetControl("leftStick/up"), true},
        {"<Gamepad>/leftStick", pad.GetControl("leftStick/up"), false},
        {"upArrow", keyboard.GetKey(Key::UpArrow), false},
        {"<Keyboard>/", keyboard.GetKey(Key::UpArrow), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InputControlPath::Matches(c.path, c.control), c.matches)
            << c.path << " vs " << c.control.path();
    }
}

TEST(InputControlPath, StickPartsFollowTheStick) {
    InputSystem::Reset();
    Gamepad& pad = InputSystem::AddDevice<Gamepad>();
    // For (-0.4, 0.7), x keeps its sign, left gives the size 0.4, and down gives 0 instead of
    // -0.7.
    pad.QueueValue("leftStick", Vector2(-0.4f, 0.7f));
    InputSystem::Update();
    EXPECT_FLOAT_EQ(pad.GetControl("leftStick/up").ReadFloat(), 0.7f);
    EXPECT_FLOAT_EQ(pad.GetControl("leftStick/down").ReadFloat(), 0.0f);
    EXPECT_FLOAT_EQ(pad.GetControl("leftStick/left").ReadFloat(), 0.4f);
    EXPECT_FLOAT_EQ(pad.GetControl("leftStick/x").ReadFloat(), -0.4f);
    EXPECT_TRUE(pad.GetControl("leftStick/up").wasPressedThisFrame());
    // Removes the pad, so that it does not stay behind for the next test in this process.
    InputSystem::Reset();
}
