/*
 * Checks that two static event hubs deliver each raise to the right event with the right
 * arguments. Two tests hand a table of rows to a shared helper, which subscribes a recorder for
 * every row first and then raises the rows one at a time, comparing what all recorders heard. The
 * other two cover raises without listeners and the one call that brings an answer back from its
 * subscribers. Listeners live in the hubs and not in a test, so the fixture clears both hubs
 * around each test.
 */
#include "HubTestSupport.h"

#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/events/RaceEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Zentavo::Common;
using HubTest::ExpectEachRaiseReachesOnlyItsEvent;
using HubTest::Fake;
using HubTest::Recorder;
using HubTest::Row;
using RaceHub = Zentavo::InGameSystem::Events::EventManager;
using InGameHub = Zentavo::InGameSystem::EventManager;

// Recorders write through references to strings that are local to the table helper, and the camera
// listeners write to a log local to their test. A listener that stayed subscribed after its test
// would write to a destroyed object at the next raise of its event, so clearing on both sides is a
// condition for these tests to share one process.
class RaceHubsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing before the test as well keeps out listeners that other code in the same process
        // may have left, which could otherwise add calls or change the answer of the camera mode
        // query.
        RaceHub::ClearAllListeners();
        InGameHub::ClearAllListeners();
    }
    void TearDown() override {
        RaceHub::ClearAllListeners();
        InGameHub::ClearAllListeners();
    }
};

// The event name in a row only labels failure messages; the wiring under test is the pair of the
// event given to Recorder and the raise in the lambda. The names of the two need not match, as
// with OnPreTimerStarted and StartPreTimer. A new event is covered only once it has a row here.
TEST_F(RaceHubsTest, EveryRaceRaiseReachesOnlyItsOwnEvent) {
    using Zentavo::Interface::IKarvoProxy;
    // Fake(n) gives the address of slot n, which is printed as "@n", so the expected text also
    // fixes the order of the arguments: RaceIsOverForCar with slots 1 and 2 must read "(@1, @2)",
    // and swapped arguments would read "(@2, @1)". An event without arguments is written as "()",
    // so that hearing it still leaves a mark. Enums print by name, but DragShiftQuality takes an
    // int, so GOOD appears as its number in "(1)".
    ExpectEachRaiseReachesOnlyItsEvent({
        Row{"OnRaceStarted", Recorder(RaceHub::OnRaceStarted), [] { RaceHub::RaceStarted(); }, "()"},
        Row{"OnRaceEnd", Recorder(RaceHub::OnRaceEnd), [] { RaceHub::RaceEnd(); }, "()"},
        Row{"OnRaceIsOverForCar", Recorder(RaceHub::OnRaceIsOverForCar),
            [] { RaceHub::RaceIsOverForCar(Fake<engine::Transform>(1), Fake<FloatVariable>(2)); },
            "(@1, @2)"},
        Row{"OnStartGameOverUISequence", Recorder(RaceHub::OnStartGameOverUISequence),
            [] { RaceHub::StartGameOverUISequence(); }, "()"},
        Row{"OnGameOverCameraIsDone", Recorder(RaceHub::OnGameOverCameraIsDone),
            [] { RaceHub::GameOverCameraIsDone(); }, "()"},
        Row{"OnPlayerCarGearShift", Recorder(RaceHub::OnPlayerCarGearShift),
            [] { RaceHub::PlayerCarGearShift(GearShift::DOWN); }, "(DOWN)"},
        Row{"OnGearChangedTo", Recorder(RaceHub::OnGearChangedTo),
            [] { RaceHub::GearChangedTo(Fake<IKarvoProxy>(3), 4); }, "(@3, 4)"},
        Row{"OnPlayerCarUseNitro", Recorder(RaceHub::OnPlayerCarUseNitro),
            [] { RaceHub::PlayerCarUseNitro(true); }, "(true)"},
        Row{"OnResetCar", Recorder(RaceHub::OnResetCar),
            [] { RaceHub::FireOnResetCar(Fake<engine::Transform>(0)); }, "(@0)"},
        Row{"OnSetCarBehaviour", Recorder(RaceHub::OnSetCarBehaviour),
            [] { RaceHub::SetCarBehaviour(Fake<engine::Transform>(1), VehicleMode::STREET_DRIFT); },
            "(@1, STREET_DRIFT)"},
        Row{"OverrideInputController", Recorder(RaceHub::OverrideInputController),
            [] { RaceHub::FireOnOverrideInputController(true); }, "(true)"},
        Row{"OnChangeInputController", Recorder(RaceHub::OnChangeInputController),
            [] { RaceHub::FireOnChangeInputController(2); }, "(2)"},
        Row{"OnSetRaceType", Recorder(RaceHub::OnSetRaceType), [] { RaceHub::SetRaceType(RaceType::DRAG); },
            "(DRAG)"},
        Row{"OnActivateKarvoCamera", Recorder(RaceHub::OnActivateKarvoCamera),
            [] { RaceHub::ActivateKarvoCamera(false); }, "(false)"},
        Row{"OnDragShiftQuality", Recorder(RaceHub::OnDragShiftQuality),
            [] { RaceHub::DragShiftQuality(static_cast<int>(ShiftQuality::GOOD)); }, "(1)"},
        Row{"OnPreTimerStarted", Recorder(RaceHub::OnPreTimerStarted), [] { RaceHub::StartPreTimer(); },
            "()"},
        Row{"OnCheckPointFoundByRaycast", Recorder(RaceHub::OnCheckPointFoundByRaycast),
            [] { RaceHub::CheckPointFoundByRaycast(Fake<engine::Transform>(2), 5); }, "(@2, 5)"},
        Row{"OnCheckPointPassed", Recorder(RaceHub::OnCheckPointPassed),
            [] { RaceHub::CheckPointPassed(Fake<engine::Transform>(3), 6); }, "(@3, 6)"},
        Row{"OnRoadGuideSet", Recorder(RaceHub::OnRoadGuideSet), [] { RaceHub::RoadGuideSet(true); },
            "(true)"},
        Row{"OnBrakeZoneEntered", Recorder(RaceHub::OnBrakeZoneEntered),
            [] { RaceHub::BrakeZoneEntered(true, Fake<engine::Transform>(1), 80.5f); }, "(true, @1, 80.5)"},
        Row{"OnPreRaceCinematicFinished", Recorder(RaceHub::OnPreRaceCinematicFinished),
            [] { RaceHub::PreRaceCinematicFinished(); }, "()"},
        Row{"OnPhotoFinishAreaEnter", Recorder(RaceHub::OnPhotoFinishAreaEnter),
            [] { RaceHub::PhotoFinishAreaEnter(); }, "()"},
        Row{"OnPhotoFinishAreaExit", Recorder(RaceHub::OnPhotoFinishAreaExit),
            [] { RaceHub::PhotoFinishAreaExit(); }, "()"},
        Row{"OnBurnoutBeforeRace", Recorder(RaceHub::OnBurnoutBeforeRace),
            [] { RaceHub::BurnoutBeforeRace(RaceType::DRIFT, true); }, "(DRIFT, true)"},
        Row{"OnStartWheelSpin", Recorder(RaceHub::OnStartWheelSpin), [] { RaceHub::StartWheelSpin(); }, "()"},
        Row{"OnChangeKarvoCameraFOV", Recorder(RaceHub::OnChangeKarvoCameraFOV),
            [] { RaceHub::ChangeKarvoCameraFOV(); }, "()"},
        Row{"OnSkipCinematic", Recorder(RaceHub::OnSkipCinematic), [] { RaceHub::SkipCinematic(); }, "()"},
        Row{"OnChangeCamera", Recorder(RaceHub::OnChangeCamera), [] { RaceHub::ChangeCamera(); }, "()"},
        Row{"OnWinRaceInstantly", Recorder(RaceHub::OnWinRaceInstantly), [] { RaceHub::WinRaceInstantly(); },
            "()"},
        Row{"OnShowFinishLineObjects", Recorder(RaceHub::OnShowFinishLineObjects),
            [] { RaceHub::ShowFinishLineObjects(); }, "()"},
    });
}

TEST_F(RaceHubsTest, EveryInGameRaiseReachesOnlyItsOwnEvent) {
    using Zentavo::InGameSystem::DriftZone;
    // Floats are written with default stream formatting, so 0.4f reads "0.4". Strings get single
    // quotes, which shows where each one begins and ends: the two of SavedDataLoadSuccess must
    // arrive unchanged and in this order.
    ExpectEachRaiseReachesOnlyItsEvent({
        Row{"OnFadeCarMasterAudio", Recorder(InGameHub::OnFadeCarMasterAudio),
            [] { InGameHub::FadeCarMasterAudio(true, 0.4f); }, "(true, 0.4)"},
        Row{"OnRenderTexturesAreDoneOnGameOver", Recorder(InGameHub::OnRenderTexturesAreDoneOnGameOver),
            [] { InGameHub::RenderTexturesAreDoneOnGameOver(); }, "()"},
        Row{"OnUpdatePositionTexts", Recorder(InGameHub::OnUpdatePositionTexts),
            [] { InGameHub::UpdatePositionTexts(); }, "()"},
        Row{"OnDriftZoneEntered", Recorder(InGameHub::OnDriftZoneEntered),
            [] { InGameHub::DriftZoneEntered(false, Fake<engine::Transform>(0), Fake<DriftZone>(3)); },
            "(false, @0, @3)"},
        Row{"OnCloudBackendLoginSuccess", Recorder(InGameHub::OnCloudBackendLoginSuccess),
            [] { InGameHub::CloudBackendLoginSuccess(); }, "()"},
        Row{"OnCloudBackendLoginFail", Recorder(InGameHub::OnCloudBackendLoginFail),
            [] { InGameHub::CloudBackendLoginFail(); }, "()"},
        Row{"OnSavedDataLoadSuccess", Recorder(InGameHub::OnSavedDataLoadSuccess),
            [] { InGameHub::SavedDataLoadSuccess("{\"sv\":{}}", "2024-05-01"); },
            "('{\"sv\":{}}', '2024-05-01')"},
        Row{"OnSavedDataLoadFail", Recorder(InGameHub::OnSavedDataLoadFail),
            [] { InGameHub::SavedDataLoadFail(); }, "()"},
        Row{"OnSaveDataToCloudBackend", Recorder(InGameHub::OnSaveDataToCloudBackend),
            [] { InGameHub::SaveDataToCloudBackend(false); }, "(false)"},
    });
}

TEST_F(RaceHubsTest, RaisesWithNobodyListeningDoNothing) {
    EXPECT_NO_THROW(RaceHub::RaceStarted());
    EXPECT_NO_THROW(RaceHub::FireOnOverrideInputController(true));
    EXPECT_NO_THROW(RaceHub::WinRaceInstantly());
    EXPECT_NO_THROW(InGameHub::CloudBackendLoginFail());
    // The query has a result even when nobody answers: it is nullopt, and not the mode that was
    // asked for.
    EXPECT_EQ(RaceHub::ChangeKarvoCameraMode(std::string("2")), std::nullopt);
}

// A trigger zone asks for its camera mode on entry, keeps the answer and asks for it again on exit.
TEST_F(RaceHubsTest, CameraModeQueryAnswersFromTheLastSubscriber) {
    // Both listeners append to this one log, so it shows the order of the calls as well as their
    // arguments.
    std::vector<std::string> log;
    // Builds a listener that notes "who<-mode" and gives a fixed answer, whatever the mode. The
    // name and the answer are captured by copy because they are parameters of recordAs and are
    // gone when the listener runs; the log is captured by reference because the test reads it.
    auto recordAs = [&log](std::string who, std::optional<std::string> answer) {
        return [&log, who, answer](const std::optional<std::string>& mode) {
            log.push_back(who + "<-" + mode.value_or("null"));
            return answer;
        };
    };
    // Only the addresses of these two variables matter: they identify the subscribers, and the
    // same address is used again to unsubscribe.
    int kitCamera = 0;
    int raceSwitcher = 0;
    RaceHub::OnChangeKarvoCameraMode.Subscribe(&kitCamera, recordAs("kit", std::string("0")));
    // The switcher has to subscribe second, since the test relies on its empty answer being the
    // last one.
    RaceHub::OnChangeKarvoCameraMode.Subscribe(&raceSwitcher, recordAs("switcher", std::nullopt));

    // Both listeners run: the kit answers "0", then the switcher answers nullopt. The last answer
    // counts even though it is empty, so the earlier "0" is not used as a fallback.
    const auto previous = RaceHub::ChangeKarvoCameraMode(std::string("3"));
    EXPECT_EQ(previous, std::nullopt);
    // The null mode handed back is passed on as it is.
    RaceHub::ChangeKarvoCameraMode(previous);
    // Each of the two queries reaches both listeners in the order they subscribed. The second
    // query carries nullopt, logged as "null", so an empty mode does not stop the call.
    EXPECT_EQ(log, (std::vector<std::string>{"kit<-3", "switcher<-3", "kit<-null", "switcher<-null"}));

    RaceHub::OnChangeKarvoCameraMode.Unsubscribe(&raceSwitcher);
    // With the switcher gone the kit is the last subscriber, so its fixed "0" comes back although
    // "1" was asked for.
    EXPECT_EQ(RaceHub::ChangeKarvoCameraMode(std::string("1")), std::optional<std::string>("0"));
}

} // namespace
