/*
 * Checks how a drag race judges gear shifts and what a verdict does to a car. A fixture puts a
 * player's car and an opponent on the track, lends both shift judges the same tables of rpm
 * windows and wanted qualities, and feeds in gear changes by hand. A verdict changes the final
 * drive ratio, which is held and then eased back by InitUpdate, so tests read results as a
 * multiple of the ratio recorded at set-up. Later tests follow the same verdicts through race
 * events, the dial and analytics, and cover a throttle helper and a shift-timing aid as well.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/drag/DragAIController.h"
#include "game/race/drag/DragGasHelperComponent.h"
#include "game/race/drag/DragPlayerController.h"
#include "game/race/drag/DragShiftManager.h"
#include "game/race/drag/GearShiftTimesTestForRevs.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsVariables_SO.h"
#include "game/vehicle/gears/GearAndRpmData_SO.h"
#include "game/vehicle/gears/GearAndShiftAtQualityData_SO.h"
#include "game/vehicle/kit/KarvoInputOverrider.h"

#include <memory>
#include <string>
#include <vector>

using namespace Zentavo;
using Common::RaceType;
using Common::ShiftQuality;
using InGameSystem::DragAIController;
using InGameSystem::DragController_Base;
using InGameSystem::DragPlayerController;
using KARVOTranslator::GearAndRpmDetailed;
using RaceEvents = InGameSystem::Events::EventManager;

namespace {

// Builds one shift window from a target and a percentage. Both inputs are set before Init, since
// the perfect, good and bad ranges read by the tests are derived from them: 5000 at 5 % gives a
// perfect band from 4750 to 5250.
GearAndRpmDetailed Window(float rpm, float percentForPerfect) {
    GearAndRpmDetailed window;
    window.rpm = rpm;
    window.rpmRangeForPerfect = percentForPerfect;
    window.Init();
    return window;
}

// A drag race on the flat ground with the player's car and one opponent, each carrying its shift
// judge, and shift windows of 5000 rpm (5 %) for every shift from the launch to the top gear.
class DragShiftingTest : public VehicleRaceTest {
protected:
    // A fatal assertion in here keeps the test body from running, so the tests can use the cars
    // and judges without checking them again.
    void SetUp() override {
        VehicleRaceTest::SetUp();
        // The cars race, so their race-only components stay on them.
        Common::GlobalVariablesHolder_SO::Instance().IsRaceScene = true;
        windows = std::make_unique<KARVOTranslator::GearAndRpmData_SO>();
        qualities = std::make_unique<KARVOTranslator::GearAndShiftAtQualityData_SO>();
        for (int shift = 0; shift <= 6; ++shift) {
            // Targets climb by 100 rpm a shift, from 5000 at key 0 to 5600 at key 6, so a judge
            // that looked up the wrong shift would meet different bounds. There is no key above 6,
            // which one test uses as a gear without a window.
            windows->gearAndRpmDictionary[shift] = Window(5000.0f + 100.0f * static_cast<float>(shift), 5.0f);
            qualities->gearAndShiftAtQualityDictionary[shift] = ShiftQuality::PERFECT;
        }
        race = &Race("TestGround", RaceType::DRAG, false);
        playerProxy =
            race->SpawnPlayer(Vehicle::RaceCarTemplates::Load(RaceType::DRAG, true), track.spawnPoints[0]);
        aiProxy =
            race->SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::DRAG, false), track.spawnPoints[1], 0, 1);
        ASSERT_NE(playerProxy, nullptr);
        ASSERT_NE(aiProxy, nullptr);
        // The drag car templates carry their shift judges.
        player = playerProxy->GetComponent<DragPlayerController>();
        ai = aiProxy->GetComponent<DragAIController>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(ai, nullptr);
        // The judge is handed the address of the fixture's rpm variable, so a test sets the engine
        // speed by writing to it and needs no running engine.
        player->SetRPMIndicatorValue(&rpm);
        player->VehicleIsLoaded(windows.get(), qualities.get());
        ai->VehicleIsLoaded(windows.get(), qualities.get());
        // Recorded before any shift has been judged, as this is the yardstick for Ratio. The check
        // for a positive value also protects the division there.
        baseRatio = player->finalDriveRatio_Original;
        ASSERT_GT(baseRatio, 0.0f);
    }

    void TearDown() override {
        // The holder is a single shared instance, so the flag has to be put back or it would carry
        // over into tests that run later in the same process.
        Common::GlobalVariablesHolder_SO::Instance().IsRaceScene = false;
        VehicleRaceTest::TearDown();
    }

    // The car's present final drive ratio as a multiple of its original one: 1.0 is unchanged, 1.7
    // a boost and 0.6 a loss of pull.
    float Ratio() const { return playerProxy->KARVO_FinalRatio() / baseRatio; }

    // The player's shift into gear (0 for the launch) at engine speed shiftRpm.
    void Shift(int gear, float shiftRpm) {
        // The speed is written first because the handler takes no rpm argument and judges by the
        // value it finds in the variable.
        rpm.Value = shiftRpm;
        player->OnOnGearChangedTo(playerProxy, gear);
    }

    // The judges get raw pointers to these two tables and to rpm. As fixture members they last
    // until after TearDown, so they outlive the test body.
    std::unique_ptr<KARVOTranslator::GearAndRpmData_SO> windows;
    std::unique_ptr<KARVOTranslator::GearAndShiftAtQualityData_SO> qualities;
    Common::FloatVariable rpm;
    Vehicle::TestRaceDriver* race = nullptr;
    KARVOTranslator::PlayerKarvoProxyController* playerProxy = nullptr;
    KARVOTranslator::AIKarvoProxyController* aiProxy = nullptr;
    DragPlayerController* player = nullptr;
    DragAIController* ai = nullptr;
    float baseRatio = 0.0f;
};

} // namespace

TEST(DragShiftJudgeTest, EachBandIncludesItsLowerBoundOnly) {
    struct Case {
        float target;
        float rpm;
        ShiftQuality quality;
    };
    // 5 % of 5000 is 250, so the perfect band runs from 4750 up to but not including 5250, and the
    // good band from 4250 up to but not including 5750. The cases sit on or just beside these
    // edges, where a swapped comparison would show.
    const std::vector<Case> cases = {
        {5000.0f, 4750.0f, ShiftQuality::PERFECT},
        {5000.0f, 5249.0f, ShiftQuality::PERFECT},
        {5000.0f, 5250.0f, ShiftQuality::GOOD},
        {5000.0f, 4250.0f, ShiftQuality::GOOD},
        {5000.0f, 5749.0f, ShiftQuality::GOOD},
        {5000.0f, 4249.0f, ShiftQuality::BAD},
        {5000.0f, 5750.0f, ShiftQuality::BAD},
        // A perfect band narrower than 500 gets a good band 1000 wide around its centre.
        {2000.0f, 1500.0f, ShiftQuality::GOOD},
        {2000.0f, 2499.0f, ShiftQuality::GOOD},
        {2000.0f, 1499.0f, ShiftQuality::BAD},
        {2000.0f, 2500.0f, ShiftQuality::BAD},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DragController_Base::JudgeShift(Window(c.target, 5.0f), c.rpm), c.quality)
            << c.target << " at " << c.rpm;
    }
}

TEST_F(DragShiftingTest, LaunchBoostsAndLaterShiftsCostPullByQuality) {
    struct Case {
        float offsetFromTarget;
        float launchRatio;
        float laterRatio;
    };
    // An offset of 400 launches at 5400, past the perfect band's 5250 but below the good band's
    // 5750, so it is good. An offset of -900 launches at 4100, below 4250, so it is bad. The same
    // offsets around shift 1's target of 5100 give the same verdicts.
    const std::vector<Case> cases = {{0.0f, 1.7f, 1.0f}, {400.0f, 1.5f, 0.8f}, {-900.0f, 1.3f, 0.6f}};
    for (const Case& c : cases) {
        // The launch state is put back by hand so that OnRaceStarted begins a fresh run for each
        // case. The ratio is left as the last case set it: after a later shift at 0.8 the next
        // launch must still read 1.3, which holds only if a verdict works from the original ratio
        // and does not multiply the current one.
        player->isFirstShift = false;
        player->raceStarted = 0;
        player->OnRaceStarted();
        Shift(0, 5000.0f + c.offsetFromTarget);
        EXPECT_NEAR(Ratio(), c.launchRatio, 1e-4f) << c.offsetFromTarget;
        Shift(1, 5100.0f + c.offsetFromTarget);
        EXPECT_NEAR(Ratio(), c.laterRatio, 1e-4f) << c.offsetFromTarget;
    }
}

TEST_F(DragShiftingTest, ChangedRatioIsHeldTwoSecondsThenEasesBackAndSettles) {
    player->OnRaceStarted();
    Shift(0, 5000.0f);
    // 100 frames of 0.02 s make the 2 s hold, and the launch boost must still be whole at the end
    // of it. The next frame clears the flag, and easing is measured from the frame after that.
    for (int frame = 0; frame < 100; ++frame) {
        player->InitUpdate(0.02f);
    }
    EXPECT_NEAR(Ratio(), 1.7f, 1e-4f);
    player->InitUpdate(0.02f);
    EXPECT_FALSE(player->isPenaltyReceived);
    float previous = playerProxy->KARVO_FinalRatio();
    player->InitUpdate(0.02f);
    // One 0.02 s frame closes a tenth of the remaining gap to the original ratio. Starting from
    // 1.7 times the original, the first such step would lead to 1.63 times.
    EXPECT_NEAR(playerProxy->KARVO_FinalRatio(), previous + (baseRatio - previous) * 0.1f, 1e-4f);
    for (int frame = 0; frame < 200; ++frame) {
        player->InitUpdate(0.02f);
    }
    // Easing by a share of the gap never lands exactly on the target, so it stops once the gap is
    // within 0.01. The small remainder stays, and the exact comparison below shows that a further
    // frame no longer touches the ratio.
    previous = playerProxy->KARVO_FinalRatio();
    EXPECT_LE(std::abs(previous - baseRatio), 0.01f);
    EXPECT_GT(std::abs(previous - baseRatio), 0.0f);
    player->InitUpdate(0.02f);
    EXPECT_EQ(playerProxy->KARVO_FinalRatio(), previous);
}

TEST_F(DragShiftingTest, ShiftsWithoutAWindowAndOtherCarsShiftsChangeNothing) {
    std::vector<int> verdicts;
    // Verdicts are collected as well as ratios, since a perfect later shift leaves the ratio at
    // 1.0 and would look the same as a shift that was ignored.
    RaceEvents::OnDragShiftQuality.Subscribe(this, [&](int quality) { verdicts.push_back(quality); });
    // Neutral and reverse before and after the start, a gear past the table, and the opponent's car.
    Shift(-1, 5000.0f);
    player->OnRaceStarted();
    Shift(-1, 5000.0f);
    Shift(-2, 5000.0f);
    Shift(9, 5000.0f);
    player->OnOnGearChangedTo(aiProxy, 0);
    EXPECT_NEAR(Ratio(), 1.0f, 1e-6f);
    EXPECT_FALSE(player->isPenaltyReceived);
    EXPECT_TRUE(verdicts.empty());

    // The launch is judged as usual after all the ignored calls, so none of them used it up. 4000
    // lies below the good band's 4250, and the list must hold this one verdict and nothing more.
    Shift(0, 4000.0f);
    EXPECT_EQ(verdicts, std::vector<int>{static_cast<int>(ShiftQuality::BAD)});
}

TEST_F(DragShiftingTest, OpponentShiftsAtTheEngineSpeedItsQualityAsksFor) {
    // Key 2 is the shift out of gear 1 into gear 2, which is why the calls below pass gear 1 and
    // change the quality stored under 2.
    const GearAndRpmDetailed& window = windows->At(2);
    struct Case {
        ShiftQuality quality;
        float shiftRpm;
    };
    // A perfect opponent aims at the target itself, a good or bad one at the lower bound of that
    // band, which still belongs to the band. The value 7 stands for no known quality and must lead
    // to the fallback speed.
    const std::vector<Case> cases = {
        {ShiftQuality::PERFECT, window.rpm},
        {ShiftQuality::GOOD, window.rpmRangeGood.Lower()},
        {ShiftQuality::BAD, window.rpmRangeBad.Lower()},
        {static_cast<ShiftQuality>(7), DragAIController::UnknownQualityShiftRPM}};
    ai->OnRaceStarted();
    for (const Case& c : cases) {
        qualities->gearAndShiftAtQualityDictionary[2] = c.quality;
        ai->SetNeededRPMForCurrentGear(1);
        EXPECT_FLOAT_EQ(aiProxy->KARVO_GearShiftUpRPM(), c.shiftRpm) << static_cast<int>(c.quality);
    }
    // An opponent's own shift is judged too, and moves its shift point to the next gear.
    qualities->gearAndShiftAtQualityDictionary[3] = ShiftQuality::GOOD;
    // Having arrived in gear 2, the opponent needs the shift point for key 3, so the quality for
    // that key is set before the call.
    ai->OnOnGearChangedTo(aiProxy, 2);
    EXPECT_TRUE(ai->isPenaltyReceived);
    EXPECT_FLOAT_EQ(aiProxy->KARVO_GearShiftUpRPM(), windows->At(3).rpmRangeGood.Lower());
}

TEST_F(DragShiftingTest, DialShowsTheNextShiftsWindowsExceptInTheTopGear) {
    auto* manager =
        engine::GameObject::Create("-RACE MANAGERS -")->AddComponent<InGameSystem::DragShiftManager>();
    auto* perfect = engine::GameObject::Create("Perfect")->AddComponent<engine::Image>();
    auto* good = engine::GameObject::Create("Good")->AddComponent<engine::Image>();
    manager->rpmPerfectIndicatorImage = perfect;
    manager->rpmGoodIndicatorImage = good;
    // The images and the table are in place before AwakeInit, and the spawned car is announced
    // last, because that call already draws the launch window checked below.
    manager->gearAndRpmListForPlayer = windows.get();
    manager->AwakeInit();
    manager->EventManagerOnOnPlayerCarSpawned(playerProxy);
    EXPECT_FLOAT_EQ(manager->rpmToDegreeConstant, 0.029875f);
    const GearAndRpmDetailed& launch = windows->At(0);
    // The launch's perfect band starts at 4750 rpm: 4750 * 0.029875 is 141.91 degrees, and 30 -
    // 141.91 = -111.91, which wraps to 248.09. Without the wrap the expected angle would be
    // negative and would not match the one read back.
    EXPECT_NEAR(perfect->transform()->localEulerAngles().z,
                engine::Mathf::Repeat(30.0f - launch.rpmRangePerfect.Lower() * 0.029875f, 360.0f), 1e-2f);
    // The fill is the band's width in degrees over 90. The good band is 1500 rpm wide, so 44.81
    // degrees and a fill of about 0.498.
    EXPECT_NEAR(good->fillAmount(),
                (launch.rpmRangeGood.Upper() - launch.rpmRangeGood.Lower()) * 0.029875f / 90.0f, 1e-5f);
    EXPECT_TRUE(perfect->enabled());

    // Gears count from zero, so the last one is the total minus one. It has no next shift to show,
    // and both images are hidden until a lower gear brings them back.
    const int topGear = playerProxy->KARVO_TotalGears() - 1;
    manager->SetRPMIndicator(topGear);
    EXPECT_FALSE(perfect->enabled());
    EXPECT_FALSE(good->enabled());
    manager->SetRPMIndicator(topGear - 1);
    EXPECT_TRUE(good->enabled());
}

TEST_F(DragShiftingTest, ShiftManagerJudgesBothLaunchesAndCopesWithoutAnOpponent) {
    auto* manager =
        engine::GameObject::Create("-RACE MANAGERS -")->AddComponent<InGameSystem::DragShiftManager>();
    manager->gearAndRpmListForPlayer = windows.get();
    manager->gearAndRpmListForAI = windows.get();
    manager->gearAndShiftAtQualityListForAI = qualities.get();
    manager->AwakeInit();
    manager->OnEnableInit();
    manager->EventManagerOnOnPlayerCarSpawned(playerProxy);
    manager->EventManagerOnOnAICarSpawned(aiProxy);
    // Set before the start event, because the launch is judged while that event is handled. 5000
    // is the launch target, hence the 1.7 below.
    rpm.Value = 5000.0f;
    RaceEvents::RaceStarted();
    EXPECT_NEAR(Ratio(), 1.7f, 1e-4f);
    EXPECT_TRUE(ai->isPenaltyReceived);

    // A drag race whose opponent never came: the player alone is judged.
    manager->AIController = nullptr;
    manager->aiKarvoVehicle = nullptr;
    rpm.Value = 4000.0f;
    // This shift comes through the race event and not through the fixture's Shift, so it also
    // covers the manager's own route to the player's judge. 4000 is far below the window around
    // 5100, so the ratio drops to 0.6.
    RaceEvents::GearChangedTo(playerProxy, 1);
    EXPECT_NEAR(Ratio(), 0.6f, 1e-4f);
    // Pairs with OnEnableInit above, as the race events are shared and would otherwise still have
    // this manager as a listener.
    manager->OnDisableInit();
}

TEST_F(DragShiftingTest, GasHelperBridgesShortReleasesBeforeTheStart) {
    auto* helper = playerProxy->GetComponent<InGameSystem::DragGasHelperComponent>();
    ASSERT_NE(helper, nullptr);
    KarvoInputOverrider* overrider = playerProxy->karvoInputOverrideProxy.karvoInputOverrider.get();
    ASSERT_NE(overrider, nullptr);
    // Frames of 0.02 s at that throttle; how many of them were bridged at 0.3.
    const auto frames = [&](float throttle, int count) {
        int bridged = 0;
        for (int i = 0; i < count; ++i) {
            // Cleared before each step so that a bridge left over from the frame before is not
            // counted again.
            overrider->override_throttleInput = false;
            helper->HelpGasStep(throttle, 0.02f);
            if (overrider->override_throttleInput) {
                EXPECT_FLOAT_EQ(overrider->value_throttleInput, 0.3f);
                ++bridged;
            }
        }
        return bridged;
    };
    // The helper keeps its state between these calls, so their order is part of the test. A
    // release with no gas before it is not bridged, nor is full throttle; a light 0.1 after full
    // throttle is bridged for all 20 frames, which is 0.4 s.
    EXPECT_EQ(frames(0.0f, 10), 0);
    EXPECT_EQ(frames(1.0f, 10), 0);
    EXPECT_EQ(frames(0.1f, 20), 20);
    // One frame of full throttle renews the allowance. Of the 30 released frames that follow, 0.5
    // s worth is bridged: 25 frames of 0.02 s, or 24 if the summed float time rounds up.
    EXPECT_EQ(frames(1.0f, 1), 0);
    const int bridged = frames(0.0f, 30);
    EXPECT_GE(bridged, 24);
    EXPECT_LE(bridged, 25);
}

TEST_F(VehicleRaceTest, ShiftTimingAidShiftsAtItsSpeedsAndTimesFromStandstill) {
    engine::LogCapture log;
    auto* aid =
        engine::GameObject::Create("Tuning Car")->AddComponent<InGameSystem::GearShiftTimesTestForRevs>();
    aid->GearAndRpmDictionary = {{0, 5000.0f}, {1, 5500.0f}};
    std::vector<Common::GearShift> shifts;
    RaceEvents::OnPlayerCarGearShift.Subscribe(this,
                                               [&](Common::GearShift shift) { shifts.push_back(shift); });

    // Standing still: speeds of 0 and 0.1 both count as stopped, so the timer stays at zero and
    // ready.
    aid->Tick(0.0f, 0, 1000.0f, 0.1f);
    aid->Tick(0.1f, 0, 1000.0f, 0.1f);
    EXPECT_TRUE(aid->timerResetAndReady);
    EXPECT_EQ(aid->timer, 0.0f);
    // Rolling: the timer runs, and no shift comes within 0.7 s of the last one.
    for (int frame = 0; frame < 6; ++frame) {
        aid->Tick(10.0f, 0, 5000.0f, 0.125f);
    }
    EXPECT_TRUE(shifts.empty());
    // The shift comes on the seventh frame. Five frames before the sixth make 0.625 s, six before
    // the seventh 0.75 s, and 0.125 is exact in binary, so rounding plays no part. The log speaks
    // of gear 2 because gear index 1 is shown counting from one.
    aid->Tick(10.0f, 0, 5000.0f, 0.125f);
    ASSERT_EQ(shifts.size(), 1u);
    EXPECT_EQ(shifts[0], Common::GearShift::UP);
    EXPECT_TRUE(log.Contains("Gear: 2 ----- Time: "));
    // Two full seconds pass, so the wait between shifts is over; what holds the shift back is 5400
    // rpm being under the 5500 set for gear 1.
    aid->Tick(20.0f, 1, 5400.0f, 1.0f);
    aid->Tick(20.0f, 1, 5400.0f, 1.0f);
    EXPECT_EQ(shifts.size(), 1u);
    // Stopping again readies a new run from zero.
    aid->Tick(0.0f, 1, 1000.0f, 0.1f);
    EXPECT_TRUE(aid->timerResetAndReady);
    EXPECT_EQ(aid->timerOnGearUp, 0.0f);
    EXPECT_TRUE(log.Contains(InGameSystem::GearShiftTimesTestForRevs::TimerReadyMessage));
}

// Writes down the judged shifts analytics hears of.
class ShiftRecorder final : public Analytics::AnalyticsController_Base {
public:
    // Keeps a reference to the caller's list, so the list must outlive the recorder. The test can
    // then read the calls after giving the recorder away.
    explicit ShiftRecorder(std::vector<std::string>& calls) : calls(calls) {}
    void Init() override {}
    // Writes a call as one string of category, race number and quality. Despite the method's name
    // it is expected for later shifts too, not just the first.
    void LogFirstGearShift(const std::string& categoryId, int trackNumber, ShiftQuality quality) override {
        calls.push_back(categoryId + " " + std::to_string(trackNumber) + " " +
                        std::to_string(static_cast<int>(quality)));
    }

private:
    std::vector<std::string>& calls;
};

// Every judged shift of the player, the launch included, goes to analytics with the race list and
// the race's number in it; the opponent's shifts do not.
TEST_F(DragShiftingTest, ThePlayersJudgedShiftsGoToAnalyticsWithTheRaceList) {
    // The race's registry (the test race's own when it has one) names the race list being raced.
    auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    // An existing registry and holder are reused, and only what is absent gets created, so the
    // test works with or without those the race brought along.
    if (registry == nullptr) {
        registry = engine::GameObject::Create("Registry")
                       ->AddComponent<InGameSystem::ReferenceManager_RacingSystem>();
    }
    if (registry->activeRaceVariablesHolder == nullptr) {
        registry->activeRaceVariablesHolder = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    }
    auto* category = engine::Resources::Load<CarSystem::RaceCategoryListHolder_SO>("RaceList_E_Drag_Series");
    ASSERT_NE(registry->activeRaceVariablesHolder, nullptr);
    ASSERT_NE(category, nullptr);
    registry->activeRaceVariablesHolder->SetSelectedRaceCategoryListHolder(category);
    Analytics::AnalyticsVariables_SO onceOnly;
    onceOnly.SetSaveKey("shift analytics");
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<Analytics::AnalyticsManager>();
    analytics->analyticsVariables = &onceOnly;
    analytics->Init();
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Analytics::AnalyticsController_Base>> controllers;
    controllers.push_back(std::make_unique<ShiftRecorder>(calls));
    // Ownership of the recorder moves to the manager here; from now on the test looks only at
    // calls.
    analytics->SetControllers(std::move(controllers));

    player->OnRaceStarted();
    Shift(0, 5000.0f);
    // 6000 rpm is well past the band around 5100, so this shift is bad, while the launch before it
    // was perfect. Two different qualities also prove the order of the entries.
    Shift(1, 5100.0f + 900.0f);
    rpm.Value = 5000.0f;
    ai->OnOnGearChangedTo(aiProxy, 0);
    // The stored index counts from zero and the reported race number from one, hence the added 1.
    const std::string prefix =
        category->IdText() + " " + std::to_string(category->LastPlayedIndex() + 1) + " ";
    EXPECT_EQ(calls,
              (std::vector<std::string>{prefix + std::to_string(static_cast<int>(ShiftQuality::PERFECT)),
                                        prefix + std::to_string(static_cast<int>(ShiftQuality::BAD))}));
}
