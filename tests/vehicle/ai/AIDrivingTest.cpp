#include "vehicle/VehicleRaceFixture.h"

#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/vehicle/ai/KARVO_AIWaypointsContainer.h"

#include <cstdio>

using namespace Zentavo;

TEST_F(VehicleRaceTest, ProbeAILap) {
    auto& race = Race("TestTrack", Common::RaceType::STREET);
    auto* proxy = race.SpawnAI(Vehicle::RaceCarTemplates::Load(Common::RaceType::STREET, false), track.spawnPoints[1], 0, 1);
    ASSERT_NE(proxy, nullptr);
    auto* ai = proxy->karvoAICarController.get();
    ASSERT_NE(ai, nullptr);
    KARVO_CarControllerV3* kit = race.Kit(*proxy);
    Steps(100);
    race.StartRace();
    float offRoad = 0;
    for (int i = 0; i < 50 * 120 && ai->Lap < 1; ++i) {
        Steps(1);
        const auto p = proxy->transform()->position();
        if (track.DistanceFromRoad(p) > 0) offRoad += Step;
        if (i % 100 == 0 || (i < 200 && i % 10 == 0)) {
            std::printf("t=%.0f pos=(%.1f,%.2f,%.1f) kmh=%.0f wp=%d lap=%d thr=%.2f br=%.2f st=%.2f gear=%d dir=%d off=%.1f zone=%d nav=%.2f ray=%.2f fwd=(%.2f,%.2f)\n", i*Step, p.x, p.y, p.z, kit->speed,
                        ai->currentWaypoint, ai->Lap, kit->throttleInput, kit->brakeInput, kit->steerInput, kit->currentGear, kit->direction, track.DistanceFromRoad(p), ai->inBrakeZone, ai->NavigatorInput, ai->rayInput, proxy->transform()->forward().x, proxy->transform()->forward().z);
        }
    }
    std::printf("lap=%d offroad=%.1f\n", ai->Lap, offRoad);
}
