/*
 * Builds the race managers' object by hand for a chosen race type and checks which manager takes
 * over, which phase operation runs under the started, ended and game-over flags, and how race
 * events move those flags. SetUp creates the shared holder, Scene wires the components to it and
 * activates the object, and a test then sets flags, raises events or steps the engine. The holder
 * is the common state: events end up in its flags and the dispatch follows them. Scene has to run
 * before a test touches registry or recorder, which are null until then.
 */
#include "race/RaceTestWorld.h"

#include "engine/core/Time.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DriftRaceManager.h"
#include "game/race/GeneralRaceManager.h"
#include "game/race/GeneralRaceManager_LateUpdate.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/StreetRaceManager.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Zentavo;
using Common::RaceType;
using InGameSystem::ActiveRaceVariablesHolder_SO;
using InGameSystem::GeneralRaceManager;
using InGameSystem::RaceManager_Base;
using InGameSystem::ReferenceManager_RacingSystem;

namespace {

// A drift manager that writes down which phase operation each dispatch chose.
class RecordingDriftManager : public InGameSystem::DriftRaceManager {
public:
    // Names in the order they were dispatched. The phase test empties it before each case, so it
    // then holds the calls of a single engine step.
    std::vector<std::string> calls;

    // None of these overrides calls the base, so no drift logic runs and the list shows the
    // dispatch alone.
    void UpdateAfterRaceStarted() override { calls.push_back("UpdateAfterRaceStarted"); }
    void UpdateBeforeRaceStarted() override { calls.push_back("UpdateBeforeRaceStarted"); }
    void LateUpdateAfterRaceStarted() override { calls.push_back("LateUpdateAfterRaceStarted"); }
    void LateUpdateBeforeRaceStarted() override { calls.push_back("LateUpdateBeforeRaceStarted"); }
    void FixedUpdateBeforeRaceStarted() override { calls.push_back("FixedUpdateBeforeRaceStarted"); }
    void FixedUpdateAfterRaceStarted() override { calls.push_back("FixedUpdateAfterRaceStarted"); }
    void FixedUpdateAfterRaceEnd() override { calls.push_back("FixedUpdateAfterRaceEnd"); }
    void LateFixedUpdateBeforeRaceStarted() override { calls.push_back("LateFixedUpdateBeforeRaceStarted"); }
    void LateFixedUpdateAfterRaceStarted() override { calls.push_back("LateFixedUpdateAfterRaceStarted"); }
    void LateFixedUpdateAfterRaceEnd() override { calls.push_back("LateFixedUpdateAfterRaceEnd"); }
};

// The race managers' object as the race scene has it, for a race of the given type, without a track
// or cars.
class RaceManagersTest : public RaceTestWorld {
protected:
    // The holder gets the address of race here, while the race type is still unset; Scene fills
    // that in before the managers wake up.
    void SetUp() override {
        RaceTestWorld::SetUp();
        holder = std::make_unique<ActiveRaceVariablesHolder_SO>();
        playerLiveValues = std::make_unique<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO>();
        holder->SetRaceSo(&race);
    }

    // Returns the driver of a freshly activated object. By then the manager has been picked, so
    // the race type cannot be changed afterwards to get another one.
    GeneralRaceManager& Scene(RaceType raceType, bool recordingDrift = false) {
        race.raceType = raceType;
        engine::GameObject* managers = engine::GameObject::Create("-RACE MANAGERS -");
        // The object stays inactive while its components are added and wired. Activated earlier,
        // the driver and registry would come to life with their holder fields still empty.
        managers->SetActive(false);
        registry = managers->AddComponent<ReferenceManager_RacingSystem>();
        registry->activeRaceVariablesHolder = holder.get();
        registry->playerActiveCarKarvoValuesHolder = playerLiveValues.get();
        auto* driver = managers->AddComponent<GeneralRaceManager>();
        driver->activeRaceVariablesHolderSO = holder.get();
        driver->referenceManagerRacingSystem = registry;
        // Exactly one drift manager is added either way, since the recorder is itself a
        // DriftRaceManager. With both present, the choice for a drift race would be ambiguous.
        if (recordingDrift) {
            recorder = managers->AddComponent<RecordingDriftManager>();
        } else {
            managers->AddComponent<InGameSystem::DriftRaceManager>();
        }
        managers->AddComponent<InGameSystem::DragRaceManager>();
        managers->AddComponent<InGameSystem::StreetRaceManager>();
        managers->AddComponent<InGameSystem::GeneralRaceManager_LateUpdate>()->generalRaceManager = driver;
        managers->SetActive(true);
        return *driver;
    }

    // Writes the flags without raising events, which also allows combinations the events do not
    // lead to, such as started together with ended: RaceEnd clears the started flag.
    void SetFlags(bool started, bool ended, bool gameOver) const {
        holder->IsRaceStarted().SetValue(started);
        holder->IsRaceEnded().SetValue(ended);
        holder->IsGameOverSequenceStarted().SetValue(gameOver);
    }

    // Declared before the holder so that it is destroyed after it, because the holder was given
    // its address.
    CarSystem::Race_SO race;
    std::unique_ptr<ActiveRaceVariablesHolder_SO> holder;
    std::unique_ptr<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO> playerLiveValues;
    // Both pointers refer to components owned by their game object. The recorder stays null unless
    // Scene was asked for the recording drift manager.
    ReferenceManager_RacingSystem* registry = nullptr;
    RecordingDriftManager* recorder = nullptr;
};

} // namespace

TEST_F(RaceManagersTest, TheRaceTypePicksOneManagerAndItsControlSettings) {
    struct Case {
        RaceType raceType;
        const std::type_info& manager;
        bool automaticGear;
    };
    // Drag is the one race type here whose gears are left to the player; all three share the
    // AUTO_GAS control type.
    const Case cases[] = {
        {RaceType::DRIFT, typeid(InGameSystem::DriftRaceManager), true},
        {RaceType::DRAG, typeid(InGameSystem::DragRaceManager), false},
        {RaceType::STREET, typeid(InGameSystem::StreetRaceManager), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.raceType));
        GeneralRaceManager& driver = Scene(c.raceType);
        RaceManager_Base* active = driver.ActiveRaceManager();
        ASSERT_NE(active, nullptr);
        // typeid on the dereferenced pointer gives the object's exact class, where a dynamic_cast
        // would also accept a subclass.
        EXPECT_EQ(typeid(*active), c.manager);
        // The managers that were not picked must be disabled, not merely ignored by the driver.
        for (RaceManager_Base* manager : driver.GetComponents<RaceManager_Base>()) {
            EXPECT_EQ(manager->enabled(), manager == active);
        }
        // Starts from another control type, so the AUTO_GAS check below can pass only if
        // SetRaceVariables wrote the value.
        holder->CarControlTypeVariable().SetControlType(Common::CarControlType::MANUEL);
        active->SetRaceVariables();
        EXPECT_EQ(holder->CarControlTypeVariable().ControlType(), Common::CarControlType::AUTO_GAS);
        EXPECT_EQ(holder->AutomaticGear().Value, c.automaticGear);
        // The scene of this pass has to be gone before the next one is built: a registry added
        // while another is published logs an error and does not replace it. Destroying immediately
        // avoids waiting for a frame.
        driver.CustomOnDisable();
        engine::Object::DestroyImmediate(driver.gameObject());
    }
}

TEST_F(RaceManagersTest, ARaceTypeWithoutAManagerIsRefused) {
    // 7 matches none of the managers in the scene. Activation gets through this with no active
    // manager, while asking for the selection directly throws.
    GeneralRaceManager& driver = Scene(static_cast<RaceType>(7));
    EXPECT_EQ(driver.ActiveRaceManager(), nullptr) << "nothing further runs after the refusal";
    EXPECT_THROW(driver.SetSelectedRaceType(), std::out_of_range);
}

TEST_F(RaceManagersTest, EachFrameAndStepRunsThePhaseTheFlagsSay) {
    struct Case {
        bool started, ended, gameOver;
        std::vector<std::string> expected;
    };
    // The expected names follow the order within one engine step: fixed update, late fixed update,
    // update, late update. The started flag wins over the other two, so started, ended and game
    // over together still run the after-start work. Without it, game over silences all four
    // operations, whether the race has ended or not.
    const Case cases[] = {
        {false,
         false,
         false,
         {"FixedUpdateBeforeRaceStarted", "LateFixedUpdateBeforeRaceStarted", "UpdateBeforeRaceStarted",
          "LateUpdateBeforeRaceStarted"}},
        {true,
         false,
         false,
         {"FixedUpdateAfterRaceStarted", "LateFixedUpdateAfterRaceStarted", "UpdateAfterRaceStarted",
          "LateUpdateAfterRaceStarted"}},
        // Ended but the screens not yet up: physics runs the after-end work, frames the before-start.
        {false,
         true,
         false,
         {"FixedUpdateAfterRaceEnd", "LateFixedUpdateAfterRaceEnd", "UpdateBeforeRaceStarted",
          "LateUpdateBeforeRaceStarted"}},
        {false, true, true, {}},
        {false, false, true, {}},
        {true,
         true,
         true,
         {"FixedUpdateAfterRaceStarted", "LateFixedUpdateAfterRaceStarted", "UpdateAfterRaceStarted",
          "LateUpdateAfterRaceStarted"}},
    };
    // The type must be DRIFT, or the recorder would be present but not the active manager.
    Scene(RaceType::DRIFT, true);
    ASSERT_NE(recorder, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.started << c.ended << c.gameOver);
        SetFlags(c.started, c.ended, c.gameOver);
        recorder->calls.clear();
        // With the physics step as long as the frame, one engine step runs the fixed operations
        // once; a shorter one would repeat them in the list.
        engine::Time::fixedDeltaTime = Step;
        engine::Engine::Step(Step);
        EXPECT_EQ(recorder->calls, c.expected);
    }
}

TEST_F(RaceManagersTest, RaceEventsMoveTheRaceThroughItsStates) {
    Scene(RaceType::STREET);
    EXPECT_FALSE(holder->IsRaceStarted().Value);
    // Started and ended swap places at RaceEnd, while the game-over flag waits for its own event,
    // which leaves a stretch where the race is over but the screens are not up.
    InGameSystem::Events::EventManager::RaceStarted();
    EXPECT_TRUE(holder->IsRaceStarted().Value);
    InGameSystem::Events::EventManager::RaceEnd();
    EXPECT_FALSE(holder->IsRaceStarted().Value);
    EXPECT_TRUE(holder->IsRaceEnded().Value);
    EXPECT_FALSE(holder->IsGameOverSequenceStarted().Value);
    InGameSystem::Events::EventManager::StartGameOverUISequence();
    EXPECT_TRUE(holder->IsGameOverSequenceStarted().Value);
}

TEST_F(RaceManagersTest, ANewRaceSceneStartsWithClearedFlags) {
    // Imitates a holder that still carries the flags of a previous race. They are set before
    // Scene, because its activation is what clears them.
    SetFlags(true, true, true);
    Scene(RaceType::DRAG);
    EXPECT_FALSE(holder->IsRaceStarted().Value);
    EXPECT_FALSE(holder->IsRaceEnded().Value);
    EXPECT_FALSE(holder->IsGameOverSequenceStarted().Value);
}

TEST_F(RaceManagersTest, TearDownLeavesTheRaceEventsAlone) {
    GeneralRaceManager& driver = Scene(RaceType::STREET);
    // The object still exists after this call, so the unchanged flags show that its event handlers
    // were removed, not that the driver is gone.
    driver.CustomOnDisable();
    InGameSystem::Events::EventManager::RaceStarted();
    InGameSystem::Events::EventManager::StartGameOverUISequence();
    EXPECT_FALSE(holder->IsRaceStarted().Value);
    EXPECT_FALSE(holder->IsGameOverSequenceStarted().Value);
}

TEST_F(RaceManagersTest, TheDragPreTimerStartsOnceTheEngineRevsPast1200) {
    int preTimers = 0;
    std::vector<std::string> order;
    // The handles are kept in locals so that both subscriptions last for the test and end before
    // the counters they capture go away.
    auto preTimer = InGameSystem::Events::EventManager::OnPreTimerStarted.SubscribeScoped(
        [&] { ++preTimers, order.push_back("preTimer"); });
    auto wheelSpin = InGameSystem::Events::EventManager::OnStartWheelSpin.SubscribeScoped(
        [&] { order.push_back("wheelSpin"); });
    Scene(RaceType::DRAG);
    Common::FloatVariable& rpm = playerLiveValues->Rpm();
    // Activating the drag manager has already put the live engine speed at idle.
    EXPECT_EQ(rpm.Value, InGameSystem::DragRaceManager::IdleRPM);

    // The threshold is strict: three frames at exactly 1200 raise nothing, one frame at 1250
    // raises the pre-timer and then the wheel spin, and three more at 3000 do not repeat either.
    rpm.SetValue(1200.0f);
    Frames(3);
    EXPECT_EQ(preTimers, 0) << "1200 itself is not enough";
    rpm.SetValue(1250.0f);
    Frames(1);
    EXPECT_EQ(preTimers, 1);
    rpm.SetValue(3000.0f);
    Frames(3);
    EXPECT_EQ(preTimers, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"preTimer", "wheelSpin"}));
}

TEST_F(RaceManagersTest, OnlyTheFirstRegistryIsPublished) {
    Scene(RaceType::STREET);
    // This object is active when the component is added, so the second registry wakes at once and
    // finds the first already published. It stays a separate component and logs one error.
    engine::GameObject* second = engine::GameObject::Create("Second");
    auto* other = second->AddComponent<ReferenceManager_RacingSystem>();
    EXPECT_EQ(ReferenceManager_RacingSystem::Instance(), registry);
    EXPECT_NE(other, registry);
    const auto errors = log.TextsAt(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searches within the message, so the logged text may hold more than the constant.
    EXPECT_NE(errors[0].find(ReferenceManager_RacingSystem::AlreadyOnHierarchyError), std::string::npos);
}
