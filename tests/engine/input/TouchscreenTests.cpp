/*
 * Queues finger events on the current touchscreen and checks the touch list, the pointer controls
 * and the actions after an update. Events queued before one InputSystem::Update() are seen
 * together, and an update without events still moves phases and deltas on. The order of calls
 * therefore matters as much as the events themselves.
 */
#include "InputTestSupport.h"

#include "engine/input/Touchscreen.h"

using namespace engine;
using inputtest::CallbackLog;
using inputtest::InputTest;
using Lines = std::vector<std::string>;

namespace {

Touchscreen& Screen() {
    return *Touchscreen::current();
}

// Keeps the order of touches(), so the expected lists also check which finger comes first.
std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Screen().touches()) {
        phases.push_back(touch.phase);
    }
    return phases;
}

} // namespace

TEST_F(InputTest, FingerPhasesMoveOnWithEveryUpdate) {
    using P = TouchPhase;
    // The steps share one screen and run in order, so each starts from the fingers the one before
    // left. The lambdas capture nothing, which lets them convert to plain function pointers.
    struct Step {
        const char* what;
        void (*queue)();
        std::vector<TouchPhase> phases;
    };
    const std::vector<Step> steps = {
        {"first finger down",
         [] {
             Screen().BeginTouch(7, {100, 200});
         },
         {P::Began}},
        {"no movement", [] {}, {P::Stationary}},
        {"second finger down, first moves",
         [] {
             // Finger 8 is queued first, yet finger 7 stays first in the list because it went down
             // earlier.
             Screen().BeginTouch(8, {300, 300});
             Screen().MoveTouch(7, {110, 190});
         },
         {P::Moved, P::Began}},
        {"first lifted",
         [] {
             // A lifted finger is listed as Ended for one update and is gone in the next, where
             // only finger 8 remains.
             Screen().EndTouch(7, {120, 180});
         },
         {P::Ended, P::Stationary}},
        {"second canceled", [] { Screen().CancelTouch(8); }, {P::Canceled}},
        {"all gone", [] {}, {}},
        {"events for fingers that are not down are ignored",
         [] {
             Screen().MoveTouch(7, {0, 0});
         },
         {}},
    };
    for (const Step& step : steps) {
        step.queue();
        InputSystem::Update();
        EXPECT_EQ(Phases(), step.phases) << step.what;
    }
}

TEST_F(InputTest, TouchKeepsItsStartDeltaAndThePrimaryFingerDrivesThePointer) {
    Screen().BeginTouch(1, {10, 10});
    InputSystem::Update();
    Screen().BeginTouch(2, {50, 50});
    Screen().MoveTouch(1, {14, 13});
    // The delta spans both moves: (4, 3) + (6, 5) = (10, 8).
    Screen().MoveTouch(1, {20, 18});
    InputSystem::Update();

    // A copy, so later updates cannot change the values under test.
    const Touch first = Screen().touches().front();
    EXPECT_EQ(first.startPosition, Vector2(10, 10));
    EXPECT_EQ(first.position, Vector2(20, 18));
    EXPECT_EQ(first.delta, Vector2(10, 8)) << "moves within one update add up";
    ASSERT_TRUE(Screen().primaryTouch().has_value());
    EXPECT_EQ(Screen().primaryTouch()->touchId, 1);
    EXPECT_EQ(Screen().position().ReadVector2(), Vector2(20, 18));
    EXPECT_TRUE(Screen().press().isPressed());

    // With no new events the finger stays listed, but its delta falls back to zero.
    InputSystem::Update();
    EXPECT_EQ(Screen().touches().front().delta, Vector2(0, 0));

    Screen().EndTouch(1, {20, 18});
    InputSystem::Update();
    EXPECT_FALSE(Screen().press().isPressed()) << "the second finger does not take over the pointer";
    EXPECT_EQ(Screen().primaryTouch()->phase, TouchPhase::Ended);
    // Slots count from 0, so touch1 is finger 2, still down. The control reads as a float, hence
    // the cast.
    EXPECT_FLOAT_EQ(Screen().GetControl("touch1/phase").ReadFloat(),
                    static_cast<float>(TouchPhase::Stationary));
}

TEST_F(InputTest, PassThroughActionsReportEveryFingerChange) {
    InputAction& point = Action("UI/Point");
    InputAction& click = Action("UI/Click");
    CallbackLog pointLog;
    pointLog.Watch(point);
    CallbackLog clickLog;
    clickLog.Watch(click);

    // Both fingers land within one update, and each must still give its own callback.
    Screen().BeginTouch(3, {5, 6});
    Screen().BeginTouch(4, {7, 8});
    InputSystem::Update();
    EXPECT_EQ(pointLog.Take(), (Lines{"performed 5,6", "performed 7,8"}));
    EXPECT_EQ(clickLog.Take(), (Lines{"performed 1", "performed 1"}));

    Screen().EndTouch(3, {5, 6});
    InputSystem::Update();
    EXPECT_EQ(clickLog.Take(), (Lines{"performed 0"})) << "pass-through reports the release, never cancels";
    EXPECT_EQ(click.phase(), InputActionPhase::Performed);
    // Finger 3 lifts where it went down, so there is no new position to report.
    EXPECT_TRUE(pointLog.Take().empty());
}
