/*
 * Checks how a waypoint turns a lane number into a point across the road, with the road's
 * direction taken from the nearest checkpoint. The scene is built first, then Init is called, and
 * only then are lanes asked for. Without a checkpoint holder each lane falls back to the waypoint
 * itself.
 */
#include "game/vehicle/ai/KARVO_Waypoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace {

// The engine is reset on both sides of a test, so that one test's CheckpointHolder cannot turn up
// in the next.
class WaypointTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    static KARVO_Waypoint* Waypoint(engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create("Waypoint");
        object->transform()->SetPosition(position);
        return object->AddComponent<KARVO_Waypoint>();
    }

    static void Checkpoint(engine::Transform& holder, engine::Vector3 position, float yaw) {
        engine::GameObject* checkpoint = engine::GameObject::Create("CheckPoint", &holder);
        checkpoint->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    }

    static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, int lane) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << "lane " << lane;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << "lane " << lane;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << "lane " << lane;
    }
};

} // namespace

TEST_F(WaypointTest, LanesLieAcrossTheRoadOfTheNearestCheckpoint) {
    engine::GameObject* holder = engine::GameObject::Create("CheckpointHolder");
    // The nearer checkpoint faces +X, so the road's right is -Z there.
    Checkpoint(*holder->transform(), {100, 0, 0}, 0.0f);
    Checkpoint(*holder->transform(), {12, 0, 0}, 90.0f);
    KARVO_Waypoint* waypoint = Waypoint({10, 0, 0});
    waypoint->Init();
    // Child 1 is the second one made, 2 m from the waypoint; the other is 90 m away.
    EXPECT_EQ(waypoint->GetNearestStandardCheckpoint(), holder->transform()->GetChild(1));
    // Lane 0 is the waypoint, lane 1 lies 4 m to the right, lane 2 4 m to the left, lane 3 3 m to
    // the right.
    const engine::Vector3 lanes[] = {{10, 0, 0}, {10, 0, -4}, {10, 0, 4}, {10, 0, -3}};
    for (int lane = 0; lane < 4; ++lane) {
        ExpectNear(waypoint->GetTargetPosition(lane), lanes[lane], lane);
    }
    // A big field shares the four lanes.
    ExpectNear(waypoint->GetTargetPosition(5), lanes[1], 5);
    // Lane -1 wraps round to 3; a plain % would leave -1.
    ExpectNear(waypoint->GetTargetPosition(-1), lanes[3], -1);
}

TEST_F(WaypointTest, WithoutCheckpointsEveryLaneIsTheWaypoint) {
    engine::LogCapture log;
    KARVO_Waypoint* waypoint = Waypoint({3, 0, 7});
    waypoint->Init();
    EXPECT_EQ(waypoint->GetNearestStandardCheckpoint(), nullptr);
    for (int lane = 0; lane < 4; ++lane) {
        ExpectNear(waypoint->GetTargetPosition(lane), {3, 0, 7}, lane);
    }
    EXPECT_TRUE(log.Contains("CheckpointHolder"));
}
