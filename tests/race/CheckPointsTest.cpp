/*
 * Drives a car's checkpoint controller and reset part by hand along a short chain of gates.
 * Trigger contacts are fed straight to the controller, which moves its indices and raises the
 * wrong-way flag. The reset part watches the live values and fires the reset event for a stuck or
 * tipped car, and that event puts the car back on a checkpoint or its grid spot. Events act at
 * once, so only the grid test has to run a frame.
 */
#include "race/RaceTestWorld.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/CarCheckPointController.h"
#include "game/race/checkpoints/CheckPoints.h"
#include "game/race/checkpoints/ResetCar.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <memory>
#include <vector>

using namespace Zentavo;
using InGameSystem::CarCheckPointController;
using InGameSystem::CheckPoints;
using InGameSystem::ResetCar;

namespace {

// A straight chain of trigger gates along +Z, one every 20 m, and a car with its checkpoint
// controller and reset part on live values of its own.
class CheckPointsTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        // Needed because one test calls SetUp again on the same fixture; without it the list would
        // grow to 12 and its first entries would be old gates.
        gates.clear();
        engine::GameObject* holder = engine::GameObject::Create("CheckpointHolder");
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* gate = engine::GameObject::Create("CheckPoint", holder->transform());
            gate->tag = "CheckPoint";
            // Gates stand at z 0 to 100 with headings of 0 to 50 degrees, so position and rotation
            // each tell which gate a car was put on.
            gate->transform()->SetPosition({0.0f, 0.0f, 20.0f * static_cast<float>(i)});
            gate->transform()->SetRotation(
                engine::Quaternion::Euler(0.0f, 10.0f * static_cast<float>(i), 0.0f));
            gate->AddComponent<engine::BoxCollider>()->isTrigger = true;
            gates.push_back(gate);
        }
        // Left out of the chain: the chain keeps five.
        gates[3]->SetActive(false);
        chain = holder->AddComponent<CheckPoints>();
        chain->Init();

        car = engine::GameObject::Create("Car");
        car->AddComponent<engine::Rigidbody>();
        reset = car->AddComponent<ResetCar>();
        controller = car->AddComponent<CarCheckPointController>();
        controller->standardCheckPointColliders = chain->CheckPointColliders();
        reset->Init(&live);
    }

    // Takes a chain index, not a position in gates: with gates[3] left out, chain index 3 is
    // gates[4] and 4 is gates[5]. The dereference relies on the chain having gates, as an empty
    // one gives null.
    engine::Collider& Gate(int chainIndex) {
        return *chain->CheckPointColliders().GetCheckPointColliderByIndexWithLoop(chainIndex);
    }

    std::vector<engine::GameObject*> gates;
    CheckPoints* chain = nullptr;
    engine::GameObject* car = nullptr;
    ResetCar* reset = nullptr;
    CarCheckPointController* controller = nullptr;
    // Not rebuilt by a repeated SetUp, so a test that repeats it has to write its inputs again.
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO live;
};

TEST_F(CheckPointsTest, TheChainSkipsInactiveChildrenAndWrapsBothWays) {
    const InGameSystem::CheckPointColliders& colliders = chain->CheckPointColliders();
    ASSERT_EQ(colliders.TotalCheckpointCount(), 5);
    EXPECT_EQ(colliders.GetCheckPointTransformByIndexWithLoop(3), gates[4]->transform());
    EXPECT_EQ(colliders.GetCheckPointTransformByIndexWithLoop(-1), gates[5]->transform());
    EXPECT_EQ(colliders.GetCheckPointTransformByIndexWithLoop(5), gates[0]->transform());
    // In C++ the remainder of -6 by 5 is -1, so the length has to be added once more to reach
    // index 4, which is gates[5].
    EXPECT_EQ(colliders.GetCheckPointTransformByIndexWithLoop(-6), gates[5]->transform());

    const InGameSystem::CheckPointColliders empty;
    EXPECT_EQ(empty.GetCheckPointTransformByIndexWithLoop(0), nullptr);
    EXPECT_EQ(empty.GetCheckPointColliderByIndexWithLoop(-1), nullptr);
}

TEST_F(CheckPointsTest, ActiveNextAndResetCheckpointsWrapRoundTheChain) {
    struct Case {
        int active;
        int reset;
        int next;
    };
    // Both neighbours wrap in a chain of five: for active 0 the one before is 4, and for active 4
    // the one after is 0.
    for (const Case c : {Case{0, 4, 1}, Case{4, 3, 0}, Case{2, 1, 3}}) {
        controller->SetActiveCheckPointIndex(c.active);
        EXPECT_EQ(controller->resetCheckPointIndex, c.reset) << c.active;
        EXPECT_EQ(controller->nextCheckPointIndex, c.next) << c.active;
        EXPECT_EQ(controller->NextCheckPointCollider(), &Gate(c.next));
    }
}

TEST_F(CheckPointsTest, PassingTheNextCheckpointAdvancesAndIsReported) {
    std::vector<int> passed;
    const auto listening = InGameSystem::Events::EventManager::OnCheckPointPassed.SubscribeScoped(
        [&passed](engine::Transform*, int index) { passed.push_back(index); });
    controller->SetActiveCheckPointIndex(0);
    controller->OnTriggerEnter(Gate(1));
    controller->OnTriggerEnter(Gate(2));
    controller->OnTriggerEnter(Gate(4)); // not the next one: nothing
    EXPECT_EQ(passed, (std::vector<int>{1, 2}));
    EXPECT_EQ(controller->ActiveCheckPointIndex(), 2);
    EXPECT_FALSE(controller->isCarGoingWrongWay);
}

TEST_F(CheckPointsTest, DrivingBackIsWrongWayUntilTheResetWhichPutsTheCarOnItsCheckpoint) {
    controller->SetActiveCheckPointIndex(2);
    // Gate 1 lies just behind active gate 2, and touching it raises the flag both in the
    // controller and in the live values.
    controller->OnTriggerEnter(Gate(1));
    EXPECT_TRUE(controller->isCarGoingWrongWay);
    EXPECT_TRUE(live.isGoingWrongWay->Value);

    InGameSystem::Events::EventManager::FireOnResetCar(car->transform());
    // Chain index 2 is the gate at z 40 turned by 20 degrees; the car belongs 0.73 above it, with
    // the same heading.
    const engine::Transform& active = *chain->CheckPointColliders().GetCheckPointTransformByIndexWithLoop(2);
    EXPECT_LT(
        (car->transform()->position() - (active.position() + engine::Vector3{0.0f, 0.73f, 0.0f})).magnitude(),
        1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(car->transform()->rotation(), active.rotation()), 0.01f);
    EXPECT_FALSE(controller->isCarGoingWrongWay);
    EXPECT_FALSE(live.isGoingWrongWay->Value);

    // Standing on its checkpoint, the car hears it once without counting as going back.
    controller->OnTriggerEnter(Gate(2));
    EXPECT_FALSE(controller->isCarGoingWrongWay);
    // The reset forgives a single contact; the second one counts as driving back over the gate.
    controller->OnTriggerEnter(Gate(2));
    EXPECT_TRUE(controller->isCarGoingWrongWay);
}

// The first checkpoint ahead of the grid becomes the next one, so the active one wraps round to the
// chain's last, near the finish: a car reset before it has passed a checkpoint goes back to its grid
// spot instead, and once it has passed one, onto that checkpoint.
TEST_F(CheckPointsTest, BeforeItsFirstCheckpointACarIsResetOntoItsGridSpot) {
    const engine::Vector3 grid{3.0f, 0.0f, -15.0f};
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, 4.0f, 0.0f);
    // The pose must be set before the frame below: that frame starts the controller, and the spot
    // held at that point is the one a reset returns to, wherever the car is moved later.
    car->transform()->SetPositionAndRotation(grid, facing);
    Frames(1);
    ASSERT_TRUE(controller->started());
    const engine::Vector3 lift{0.0f, 0.73f, 0.0f};

    car->transform()->SetPosition({-6.0f, 0.0f, 2.0f});
    InGameSystem::Events::EventManager::FireOnResetCar(car->transform());
    EXPECT_LT((car->transform()->position() - (grid + lift)).magnitude(), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(car->transform()->rotation(), facing), 0.01f);

    const int firstAhead = controller->nextCheckPointIndex;
    controller->OnTriggerEnter(Gate(firstAhead));
    InGameSystem::Events::EventManager::FireOnResetCar(car->transform());
    const engine::Transform& first =
        *chain->CheckPointColliders().GetCheckPointTransformByIndexWithLoop(firstAhead);
    EXPECT_LT((car->transform()->position() - (first.position() + lift)).magnitude(), 1e-4f);
}

TEST_F(CheckPointsTest, AResetOfAnotherCarLeavesThisOneAlone) {
    car->transform()->SetPosition({5.0f, 1.0f, 5.0f});
    engine::GameObject* other = engine::GameObject::Create("Other");
    InGameSystem::Events::EventManager::FireOnResetCar(other->transform());
    EXPECT_EQ(car->transform()->position(), (engine::Vector3{5.0f, 1.0f, 5.0f}));
}

TEST_F(CheckPointsTest, TheFinishAlwaysEndsTheCarsRace) {
    int over = 0;
    const auto listening = InGameSystem::Events::EventManager::OnRaceIsOverForCar.SubscribeScoped(
        [&over, this](engine::Transform* which, Common::FloatVariable*) {
            over += which == car->transform();
        });
    engine::GameObject* finish = engine::GameObject::Create("Finish");
    finish->tag = "Finish";
    auto* box = finish->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // With gate 0 active most of the chain is still to come, yet the finish ends the race.
    controller->SetActiveCheckPointIndex(0);
    controller->OnTriggerEnter(*box);
    EXPECT_EQ(over, 1);
}

TEST_F(CheckPointsTest, AStuckCarIsResetOnlyOnceArmedAndThenCoolsDown) {
    struct Case {
        float speed;
        float rpm;
        bool wrongWay;
        bool reset;
    };
    // At 0.4 km/h an engine below 7000 rpm means stuck, and 7000 itself no longer does. Going the
    // wrong way leads to a reset regardless, at 30 km/h too.
    const Case cases[] = {
        {0.4f, 6999.0f, false, true}, {0.4f, 7000.0f, false, false},  {0.4f, 7000.0f, true, true},
        {30.0f, 3000.0f, true, true}, {30.0f, 3000.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " km/h, " << c.rpm << " rpm, wrong way " << c.wrongWay);
        // Rebuilds the car and chain so that no timer carries over from the case before.
        TearDown();
        SetUp();
        int resets = 0;
        const auto listening = InGameSystem::Events::EventManager::OnResetCar.SubscribeScoped(
            [&resets](engine::Transform*) { ++resets; });
        live.speed->Value = c.speed;
        live.rpm->Value = c.rpm;
        live.isGoingWrongWay->Value = c.wrongWay;
        reset->Tick(0.1f);
        EXPECT_EQ(resets, 0) << "no reset before the start";
        InGameSystem::Events::EventManager::RaceStarted();
        for (int i = 0; i < 19; ++i) {
            reset->Tick(0.1f);
        }
        EXPECT_EQ(resets, 0) << "no reset in the first 2 s";
        // Takes the time from 1.9 s to 2.2 s, which leaves room for rounding in the summed steps.
        // A single reset, rather than one per tick, shows the cool-down.
        for (int i = 0; i < 3; ++i) {
            reset->Tick(0.1f);
        }
        EXPECT_EQ(resets, c.reset ? 1 : 0);
        EXPECT_EQ(live.isCarResetting->Value, c.reset);
    }
}

TEST_F(CheckPointsTest, ACarOnItsSideIsResetAfterTwoSecondsInAll) {
    int resets = 0;
    const auto listening = InGameSystem::Events::EventManager::OnResetCar.SubscribeScoped(
        [&resets](engine::Transform*) { ++resets; });
    live.speed->Value = 2.0f;
    live.rpm->Value = 8000.0f;
    InGameSystem::Events::EventManager::RaceStarted();
    // Sets the armed state directly, as Tick is not run here to reach it.
    reset->isResetCheckTimerFinished = true;
    car->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    // Three seconds at 30 degrees trigger nothing and are not credited either: otherwise the turn
    // to 90 degrees would cause a reset right away.
    for (int i = 0; i < 30; ++i) {
        reset->CheckCarIsUpsideDown(0.1f);
    }
    EXPECT_EQ(resets, 0);
    car->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    for (int i = 0; i < 19; ++i) {
        reset->CheckCarIsUpsideDown(0.1f);
    }
    EXPECT_EQ(resets, 0);
    // Two steps rather than one, because twenty float sums of 0.1 need not reach 2 exactly.
    reset->CheckCarIsUpsideDown(0.1f);
    reset->CheckCarIsUpsideDown(0.1f);
    EXPECT_EQ(resets, 1) << "2.1 s on its side in all";
}

} // namespace
