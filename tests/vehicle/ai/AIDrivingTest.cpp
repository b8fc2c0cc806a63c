#include "vehicle/VehicleRaceFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/vehicle/ai/KARVO_AIWaypointsContainer.h"

#include <cstdio>

using namespace Zentavo;
using Common::RaceType;

namespace {

// One opponent on the test track, on the second grid spot.
class AIDrivingTest : public VehicleRaceTest {
protected:
    void SetUp() override {
        VehicleRaceTest::SetUp();
        race = &Race("TestTrack", RaceType::STREET);
        proxy = race->SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::STREET, false), track.spawnPoints[1], 0, 1);
        ASSERT_NE(proxy, nullptr);
        ai = proxy->karvoAICarController.get();
        kit = race->Kit(*proxy);
        Steps(50);
    }

    engine::Vector3 Position() const { return proxy->transform()->position(); }

    Vehicle::TestRaceDriver* race = nullptr;
    KARVOTranslator::AIKarvoProxyController* proxy = nullptr;
    KARVO_AICarController* ai = nullptr;
    KARVO_CarControllerV3* kit = nullptr;
};

} // namespace

TEST_F(AIDrivingTest, ProbeBlocked) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition(Position() + engine::Vector3{1.0f, 1.0f, 4.0f});
    wall->AddComponent<engine::BoxCollider>()->size = {3.0f, 2.0f, 1.0f};
    race->StartRace();
    for (int i = 0; i < 50 * 30; ++i) {
        Steps(1);
        const auto p = Position();
        if (i % 25 == 0) {
            std::printf("t=%.1f pos=(%.1f,%.1f) kmh=%.0f fwd=%.2f thr=%.2f br=%.2f st=%.2f dir=%d reset=%.1f ray=%.2f wp=%d\n", i*Step, p.x, p.z, kit->speed,
                        proxy->transform()->InverseTransformDirection(kit->rigid->velocity()).z, kit->throttleInput, kit->brakeInput, kit->steerInput, kit->direction, ai->resetTime, ai->rayInput, ai->currentWaypoint);
        }
    }
}
