/*
 * Drives a hand-shifted drag car through gears 1 to 3 and checks that each shift is graded by the
 * rpm window of the gear being left. The run loop asks for an upshift through a race event once
 * the planned rpm is reached; the gear change event then records gear, rpm and verdict, and the
 * records are compared with the plan at the end.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "game/foundation/variables/IntVariable.h"
#include "game/vehicle/gears/GearAndRpmData_SO.h"

#include <string>
#include <vector>

using namespace Zentavo;
using Common::RaceType;
using Common::ShiftQuality;
using KARVOTranslator::GearAndRpmDetailed;
using RaceEvents = InGameSystem::Events::EventManager;

namespace {

// The drag race's verdict on a shift at engine speed rpm: each band includes its lower bound.
ShiftQuality Judge(const GearAndRpmDetailed& window, float rpm) {
    const auto inside = [rpm](const KARVOTranslator::RPMRange& band) {
        return band.Lower() <= rpm && rpm < band.Upper();
    };
    // Perfect is tested first because the good band encloses it. With perfect at 5700 to 6300 and
    // good at 5200 to 6800, 5700 is perfect and 6300 is already only good.
    if (inside(window.rpmRangePerfect)) {
        return ShiftQuality::PERFECT;
    }
    return inside(window.rpmRangeGood) ? ShiftQuality::GOOD : ShiftQuality::BAD;
}

struct Shift {
    int fromGear;
    float rpm;
    ShiftQuality quality;
};

} // namespace

TEST_F(VehicleRaceTest, DragCarShiftsByHandAndEveryShiftIsJudgedByItsWindow) {
    auto* windows = engine::Resources::Load<KARVOTranslator::GearAndRpmData_SO>("GearAndRpmData_DRAG");
    ASSERT_NE(windows, nullptr);
    for (auto& [gear, window] : windows->gearAndRpmDictionary) {
        // Init derives the bands from the target rpm, so it must run before the plan or Judge
        // reads them.
        window.Init();
    }
    auto& race = Race("TestGround", RaceType::DRAG, false);
    auto* proxy =
        race.SpawnPlayer(Vehicle::RaceCarTemplates::Load(RaceType::DRAG, true), track.spawnPoints[0]);
    ASSERT_NE(proxy, nullptr);
    KARVO_CarControllerV3& kit = *race.Kit(*proxy);
    ASSERT_FALSE(kit.automaticGear);

    // The planned shift speeds: one inside each band of the windows of gears 1 to 3.
    const GearAndRpmDetailed& first = windows->At(1);
    const GearAndRpmDetailed& second = windows->At(2);
    const GearAndRpmDetailed& third = windows->At(3);
    // With good starting at 5200 and perfect at 5700, gear 2 would be left at 5450, inside good
    // only. Gear 3 is left 500 below the bad band, which still counts as BAD because Judge returns
    // that for anything outside the other two.
    const std::vector<Shift> plan = {
        {1, first.rpm, ShiftQuality::PERFECT},
        {2, (second.rpmRangeGood.Lower() + second.rpmRangePerfect.Lower()) * 0.5f, ShiftQuality::GOOD},
        {3, third.rpmRangeBad.Lower() - 500.0f, ShiftQuality::BAD},
    };

    std::vector<Shift> judged;
    RaceEvents::OnGearChangedTo.Subscribe(this, [&](Interface::IKarvoProxy* shifted, int gear) {
        ASSERT_EQ(shifted, proxy);
        // The holder still shows the gear being left when the event arrives. Going from first to
        // second, the kit reports index 1 and the holder also says 1.
        const int fromGear = race.PlayerHolder().Gear().Value;
        EXPECT_EQ(gear, fromGear) << "the kit counts gears from 0, the race from 1";
        judged.push_back(
            {fromGear, shifted->KARVO_EngineRPM(), Judge(windows->At(fromGear), shifted->KARVO_EngineRPM())});
    });

    Steps(25);
    race.StartRace();
    kit.inputs.throttleInput = 1.0f;
    std::size_t next = 0;
    RunUntil(30.0f, [&] {
        // The size check guards the index once the plan is used up, and changingGear holds back a
        // request while a shift is under way. Advancing next at once means each shift is asked for
        // once.
        if (next < plan.size() && !kit.changingGear && kit.currentGear + 1 == plan[next].fromGear &&
            kit.engineRPM >= plan[next].rpm) {
            RaceEvents::PlayerCarGearShift(Common::GearShift::UP);
            ++next;
        }
        return judged.size() == plan.size() && !kit.changingGear;
    });
    // The handler captures locals by reference, so it must be gone before the test returns.
    RaceEvents::OnGearChangedTo.Unsubscribe(this);

    ASSERT_EQ(judged.size(), plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(judged[i].fromGear, plan[i].fromGear);
        // The rpm is sampled once per step and may overshoot the plan, so the band is compared and
        // not the rpm itself.
        EXPECT_EQ(judged[i].quality, plan[i].quality)
            << "gear " << plan[i].fromGear << " left at " << judged[i].rpm << " rpm";
    }
    EXPECT_EQ(kit.currentGear, 3) << "a hand gearbox changes gear only when asked";
}
