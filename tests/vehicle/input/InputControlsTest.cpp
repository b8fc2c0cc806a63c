/*
 * Drives the player's input controls and the touch buttons with real engine frames and checks what
 * reaches the car, the race events and the screen. The keyboard tests press keys, step frames so
 * the controls can read them, then look at the kit's inputs or at the events raised. The button
 * tests build one object per race type group and read back which of them are active as the race
 * type, the car and the start arrive. Both fixtures lean on static state, such as the events, the
 * controls' instance and the keyboard, so the order of set-up and clean-up matters.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/log/LogCapture.h"
#include "game/vehicle/input/InputControls.h"
#include "game/vehicle/input/KARVO_MobileButtons.h"

#include <string>
#include <vector>

using namespace Zentavo;
using Common::RaceType;
using engine::Key;
using RaceEvents = InGameSystem::Events::EventManager;

namespace {

// A street race on the flat ground whose player drives with the keyboard.
class InputControlsTest : public VehicleRaceTest {
protected:
    // The controls must exist before the player is spawned, because they learn of the car from the
    // notice raised at its spawning.
    void SetUp() override {
        VehicleRaceTest::SetUp();
        engine::InputSystem::Reset();
        controls = engine::GameObject::Create("Input")->AddComponent<InputControls>();
        race = &Race("TestGround", RaceType::STREET);
        proxy =
            race->SpawnPlayer(Vehicle::RaceCarTemplates::Load(RaceType::STREET, true), track.spawnPoints[0]);
        kit = race->Kit(*proxy);
    }
    // The input reset drops keys a test leaves held, such as Space and DownArrow in the driving
    // test, so they don't drive the next test's car.
    void TearDown() override {
        VehicleRaceTest::TearDown();
        engine::InputSystem::Reset();
    }

    static void Press(Key key) { engine::Keyboard::current()->Press(key); }
    static void Release(Key key) { engine::Keyboard::current()->Release(key); }
    // Sixty frames make one second, so Frames(180) is three seconds of play.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(1.0f / 60.0f);
        }
    }

    InputControls* controls = nullptr;
    Vehicle::TestRaceDriver* race = nullptr;
    KARVOTranslator::PlayerKarvoProxyController* proxy = nullptr;
    KARVO_CarControllerV3* kit = nullptr;
};

} // namespace

TEST_F(InputControlsTest, KeyboardDrivesThePlayersCar) {
    ASSERT_EQ(InputControls::Instance(), controls);
    EXPECT_EQ(controls->KARVO.get(), kit) << "the kit's notice of the player's car reached the controls";
    Frames(30);
    race->StartRace();
    Press(Key::W);
    Press(Key::D);
    Frames(180);
    EXPECT_GT(kit->inputs.throttleInput, 0.99f);
    EXPECT_EQ(kit->inputs.brakeInput, 0.0f);
    EXPECT_GT(kit->inputs.steerInput, 0.99f);
    EXPECT_GT(kit->speed, 10.0f);
    EXPECT_GT(proxy->transform()->position().x, 1.0f) << "steered right";

    Release(Key::W);
    Release(Key::D);
    // W and DownArrow come from different key pairs but work the same axis. The two seconds that
    // follow let the smoothed value fall from full gas through zero to full brake.
    Press(Key::DownArrow);
    Frames(120);
    EXPECT_EQ(kit->inputs.throttleInput, 0.0f);
    EXPECT_GT(kit->inputs.brakeInput, 0.99f) << "the gas axis brakes in its negative half";

    Press(Key::Space);
    Frames(1);
    EXPECT_EQ(kit->inputs.handbrakeInput, 1.0f) << "the handbrake is not smoothed";
}

TEST_F(InputControlsTest, ReleasingTheGasEasesOffThroughZero) {
    Press(Key::UpArrow);
    // The gas has to sit at its full value first, or the single frame measured below would start
    // from an unknown point.
    Frames(400);
    ASSERT_NEAR(kit->inputs.throttleInput, 1.0f, 1e-5f);
    Release(Key::UpArrow);
    Frames(1);
    // The pedal falls by 5 per second, so one frame takes off 5/60 and leaves about 0.917. The
    // axis is still positive, which is why the brake must stay at zero.
    EXPECT_NEAR(kit->inputs.throttleInput, 1.0f - 5.0f / 60.0f, 1e-4f);
    EXPECT_EQ(kit->inputs.brakeInput, 0.0f);
}

TEST_F(InputControlsTest, ShiftAndNitroKeysRaiseTheRaceEventsNitroOnlyOnce) {
    std::vector<std::string> raised;
    RaceEvents::OnPlayerCarGearShift.Subscribe(this, [&](Common::GearShift shift) {
        raised.push_back(shift == Common::GearShift::UP ? "up" : "down");
    });
    RaceEvents::OnPlayerCarUseNitro.Subscribe(this,
                                              [&](bool on) { raised.push_back(on ? "nitro" : "nitro off"); });
    // Each key is held for two frames, so an action that repeated while its key was down would
    // show up twice. RightShift is pressed twice on purpose: the second press must add no further
    // nitro entry.
    for (const Key key : {Key::LeftShift, Key::LeftCtrl, Key::RightShift, Key::RightShift}) {
        Press(key);
        Frames(2);
        Release(key);
        Frames(2);
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"up", "down", "nitro"}));
    EXPECT_TRUE(controls->IsNitroUsed());
    // The events are static and the handlers refer to the local list, so both must be removed
    // before the test returns.
    RaceEvents::OnPlayerCarGearShift.Unsubscribe(this);
    RaceEvents::OnPlayerCarUseNitro.Unsubscribe(this);
}

TEST_F(InputControlsTest, EscapeGoesBackOneScreen) {
    int backs = 0;
    InputControls::SetBackButtonAction([&] { ++backs; });
    Press(Key::Escape);
    Frames(1);
    Release(Key::Escape);
    Frames(1);
    // The action is held statically and captures a local counter by reference, so it is cleared
    // before that counter goes out of scope.
    InputControls::SetBackButtonAction(nullptr);
    EXPECT_EQ(backs, 1);
}

TEST_F(InputControlsTest, GoneControlsHearNoMoreCars) {
    // The count is compared with its own starting value, since other listeners may be subscribed
    // as well.
    const std::size_t listening = KARVO_CarControllerV3::OnKARVOPlayerSpawned.ListenerCount();
    engine::Object::Destroy(controls->gameObject());
    Frames(1);
    EXPECT_EQ(InputControls::Instance(), nullptr);
    EXPECT_EQ(KARVO_CarControllerV3::OnKARVOPlayerSpawned.ListenerCount(), listening - 1);
    auto* second = engine::GameObject::Create("Input 2")->AddComponent<InputControls>();
    EXPECT_EQ(InputControls::Instance(), second) << "the next scene's controls take over";
    race->SpawnPlayer(Vehicle::RaceCarTemplates::Load(RaceType::STREET, true), {{20, 0, 0}, 0});
    EXPECT_NE(second->KARVO.get(), nullptr);
}

namespace {

// The race screen's touch groups, one button object each.
class MobileButtonsTest : public VehicleRaceTest {
protected:
    // The canvas stays inactive until all four groups are filled, so the component first becomes
    // active with its lists complete. Each button starts hidden, so one that shows later was
    // switched on by the component.
    void SetUp() override {
        VehicleRaceTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->SetActive(false);
        buttons = canvas->AddComponent<KARVO_MobileButtons>();
        for (auto* group : {&buttons->StreetRaceElements, &buttons->DriftRaceElements,
                            &buttons->DragRaceElements, &buttons->DragRaceElementsAfterRaceStart}) {
            engine::GameObject* element = engine::GameObject::Create("Button", canvas->transform());
            element->SetActive(false);
            group->emplace_back(element);
        }
        canvas->SetActive(true);
    }

    // Joins the names of the active groups with spaces, so two groups at once would read "drag
    // after start" and none gives an empty string. The names must stay in the order of the groups
    // in the loop, and each group needs at least one button.
    std::string Shown() const {
        std::string shown;
        const char* names[] = {"street", "drift", "drag", "after start"};
        int index = 0;
        for (auto* group : {&buttons->StreetRaceElements, &buttons->DriftRaceElements,
                            &buttons->DragRaceElements, &buttons->DragRaceElementsAfterRaceStart}) {
            if (group->front()->activeSelf()) {
                shown += shown.empty() ? names[index] : std::string(" ") + names[index];
            }
            ++index;
        }
        return shown;
    }

    // The race type given here only picks the car template. It is not passed to the race events,
    // so a test can set the type before the car, after it or not at all.
    void SpawnPlayer(RaceType raceType) {
        track = Vehicle::TestTrack::Load("TestGround");
        track.Build();
        auto* driver = engine::GameObject::Create("Race")->AddComponent<Vehicle::TestRaceDriver>();
        driver->track = &track;
        driver->SpawnPlayer(Vehicle::RaceCarTemplates::Load(raceType, true), track.spawnPoints[0]);
    }

    KARVO_MobileButtons* buttons = nullptr;
};

} // namespace

TEST_F(MobileButtonsTest, TheRaceTypesGroupAppearsWithThePlayersCar) {
    struct Case {
        RaceType raceType;
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{RaceType::DRIFT, "drift", "drift"}, Case{RaceType::STREET, "street", "street"},
                          Case{RaceType::DRAG, "drag", "after start"}}) {
        // The framework has already run SetUp once, so each case first takes that down and builds
        // afresh; the last case is left for the framework to clean up.
        TearDown();
        SetUp();
        RaceEvents::SetRaceType(c.raceType);
        EXPECT_EQ(Shown(), "");
        SpawnPlayer(c.raceType);
        EXPECT_EQ(Shown(), c.before);
        // Only the drag race swaps its group at the start; the other two must keep theirs.
        RaceEvents::RaceStarted();
        EXPECT_EQ(Shown(), c.after);
    }
}

TEST_F(MobileButtonsTest, ARaceTypeThatComesAfterTheCarStillShowsItsGroup) {
    engine::LogCapture log;
    SpawnPlayer(RaceType::STREET);
    EXPECT_TRUE(log.Contains("Race Type is not set!!!"));
    EXPECT_EQ(Shown(), "drift") << "the default race type's group at first";
    RaceEvents::SetRaceType(RaceType::STREET);
    EXPECT_EQ(Shown(), "street");
}

TEST_F(MobileButtonsTest, AnUnknownRaceTypeIsRefused) {
    // The value is written straight to the component, so the refusal comes from EnableButtons
    // itself and not from the race events.
    buttons->raceType = static_cast<RaceType>(9);
    EXPECT_THROW(buttons->EnableButtons(true), std::out_of_range);
}
