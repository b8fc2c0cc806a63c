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
using HubTest::Describe;
using HubTest::Fake;
using RaceHub = Zentavo::InGameSystem::Events::EventManager;
using InGameHub = Zentavo::InGameSystem::EventManager;

struct Row {
    std::string event;
    std::function<void(std::string&)> subscribe;
    std::function<void()> raise;
    std::string expected;
};

#define HUB_ROW(Hub, Event, RaiseCall, Expected)                                                              \
    Row {                                                                                                      \
        #Event, [](std::string& out) { Hub::Event.Subscribe(&out, [&out](const auto&... a) { out = Describe(a...); }); }, \
            [] { Hub::RaiseCall; }, Expected                                                                   \
    }

// Each raise operation of a hub must reach its own event, with its arguments, and no other event.
void ExpectEachRaiseReachesOnlyItsEvent(const std::vector<Row>& rows) {
    std::vector<std::string> received(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].subscribe(received[i]);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].event);
        std::fill(received.begin(), received.end(), std::string{});
        rows[i].raise();
        for (std::size_t j = 0; j < rows.size(); ++j) {
            EXPECT_EQ(received[j], i == j ? rows[i].expected : "") << "heard by " << rows[j].event;
        }
    }
}

class RaceHubsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RaceHub::ClearAllListeners();
        InGameHub::ClearAllListeners();
    }
    void TearDown() override {
        RaceHub::ClearAllListeners();
        InGameHub::ClearAllListeners();
    }
};

TEST_F(RaceHubsTest, EveryRaceRaiseReachesOnlyItsOwnEvent) {
    using Zentavo::Interface::IKarvoProxy;
    ExpectEachRaiseReachesOnlyItsEvent({
        HUB_ROW(RaceHub, OnRaceStarted, RaceStarted(), "()"),
        HUB_ROW(RaceHub, OnRaceEnd, RaceEnd(), "()"),
        HUB_ROW(RaceHub, OnRaceIsOverForCar, RaceIsOverForCar(Fake<engine::Transform>(1), Fake<FloatVariable>(2)),
                "(@1, @2)"),
        HUB_ROW(RaceHub, OnStartGameOverUISequence, StartGameOverUISequence(), "()"),
        HUB_ROW(RaceHub, OnGameOverCameraIsDone, GameOverCameraIsDone(), "()"),
        HUB_ROW(RaceHub, OnPlayerCarGearShift, PlayerCarGearShift(GearShift::DOWN), "(DOWN)"),
        HUB_ROW(RaceHub, OnGearChangedTo, GearChangedTo(Fake<IKarvoProxy>(3), 4), "(@3, 4)"),
        HUB_ROW(RaceHub, OnPlayerCarUseNitro, PlayerCarUseNitro(true), "(true)"),
        HUB_ROW(RaceHub, OnResetCar, FireOnResetCar(Fake<engine::Transform>(0)), "(@0)"),
        HUB_ROW(RaceHub, OnSetCarBehaviour, SetCarBehaviour(Fake<engine::Transform>(1), VehicleMode::STREET_DRIFT),
                "(@1, STREET_DRIFT)"),
        HUB_ROW(RaceHub, OverrideInputController, FireOnOverrideInputController(true), "(true)"),
        HUB_ROW(RaceHub, OnChangeInputController, FireOnChangeInputController(2), "(2)"),
        HUB_ROW(RaceHub, OnSetRaceType, SetRaceType(RaceType::DRAG), "(DRAG)"),
        HUB_ROW(RaceHub, OnActivateKarvoCamera, ActivateKarvoCamera(false), "(false)"),
        HUB_ROW(RaceHub, OnDragShiftQuality, DragShiftQuality(static_cast<int>(ShiftQuality::GOOD)), "(1)"),
        HUB_ROW(RaceHub, OnPreTimerStarted, StartPreTimer(), "()"),
        HUB_ROW(RaceHub, OnCheckPointFoundByRaycast, CheckPointFoundByRaycast(Fake<engine::Transform>(2), 5),
                "(@2, 5)"),
        HUB_ROW(RaceHub, OnCheckPointPassed, CheckPointPassed(Fake<engine::Transform>(3), 6), "(@3, 6)"),
        HUB_ROW(RaceHub, OnRoadGuideSet, RoadGuideSet(true), "(true)"),
        HUB_ROW(RaceHub, OnBrakeZoneEntered, BrakeZoneEntered(true, Fake<engine::Transform>(1), 80.5f),
                "(true, @1, 80.5)"),
        HUB_ROW(RaceHub, OnPreRaceCinematicFinished, PreRaceCinematicFinished(), "()"),
        HUB_ROW(RaceHub, OnPhotoFinishAreaEnter, PhotoFinishAreaEnter(), "()"),
        HUB_ROW(RaceHub, OnPhotoFinishAreaExit, PhotoFinishAreaExit(), "()"),
        HUB_ROW(RaceHub, OnBurnoutBeforeRace, BurnoutBeforeRace(RaceType::DRIFT, true), "(DRIFT, true)"),
        HUB_ROW(RaceHub, OnStartWheelSpin, StartWheelSpin(), "()"),
        HUB_ROW(RaceHub, OnChangeKarvoCameraFOV, ChangeKarvoCameraFOV(), "()"),
        HUB_ROW(RaceHub, OnSkipCinematic, SkipCinematic(), "()"),
        HUB_ROW(RaceHub, OnChangeCamera, ChangeCamera(), "()"),
        HUB_ROW(RaceHub, OnWinRaceInstantly, WinRaceInstantly(), "()"),
        HUB_ROW(RaceHub, OnShowFinishLineObjects, ShowFinishLineObjects(), "()"),
    });
}

TEST_F(RaceHubsTest, EveryInGameRaiseReachesOnlyItsOwnEvent) {
    using Zentavo::InGameSystem::DriftZone;
    ExpectEachRaiseReachesOnlyItsEvent({
        HUB_ROW(InGameHub, OnFadeCarMasterAudio, FadeCarMasterAudio(true, 0.4f), "(true, 0.4)"),
        HUB_ROW(InGameHub, OnRenderTexturesAreDoneOnGameOver, RenderTexturesAreDoneOnGameOver(), "()"),
        HUB_ROW(InGameHub, OnUpdatePositionTexts, UpdatePositionTexts(), "()"),
        HUB_ROW(InGameHub, OnDriftZoneEntered, DriftZoneEntered(false, Fake<engine::Transform>(0), Fake<DriftZone>(3)),
                "(false, @0, @3)"),
        HUB_ROW(InGameHub, OnCloudBackendLoginSuccess, CloudBackendLoginSuccess(), "()"),
        HUB_ROW(InGameHub, OnCloudBackendLoginFail, CloudBackendLoginFail(), "()"),
        HUB_ROW(InGameHub, OnSavedDataLoadSuccess, SavedDataLoadSuccess("{\"sv\":{}}", "2024-05-01"),
                "('{\"sv\":{}}', '2024-05-01')"),
        HUB_ROW(InGameHub, OnSavedDataLoadFail, SavedDataLoadFail(), "()"),
        HUB_ROW(InGameHub, OnSaveDataToCloudBackend, SaveDataToCloudBackend(false), "(false)"),
    });
}

TEST_F(RaceHubsTest, RaisesWithNobodyListeningDoNothing) {
    EXPECT_NO_THROW(RaceHub::RaceStarted());
    EXPECT_NO_THROW(RaceHub::FireOnOverrideInputController(true));
    EXPECT_NO_THROW(RaceHub::WinRaceInstantly());
    EXPECT_NO_THROW(InGameHub::CloudBackendLoginFail());
    EXPECT_EQ(RaceHub::ChangeKarvoCameraMode(std::string("2")), std::nullopt);
}

// A trigger zone asks for its camera mode on entry, keeps the answer and asks for it again on exit.
TEST_F(RaceHubsTest, CameraModeQueryAnswersFromTheLastSubscriber) {
    std::vector<std::string> log;
    auto recordAs = [&log](std::string who, std::optional<std::string> answer) {
        return [&log, who, answer](const std::optional<std::string>& mode) {
            log.push_back(who + "<-" + mode.value_or("null"));
            return answer;
        };
    };
    int kitCamera = 0;
    int raceSwitcher = 0;
    RaceHub::OnChangeKarvoCameraMode.Subscribe(&kitCamera, recordAs("kit", std::string("0")));
    RaceHub::OnChangeKarvoCameraMode.Subscribe(&raceSwitcher, recordAs("switcher", std::nullopt));

    const auto previous = RaceHub::ChangeKarvoCameraMode(std::string("3"));
    EXPECT_EQ(previous, std::nullopt);
    // The null mode handed back is passed on as it is.
    RaceHub::ChangeKarvoCameraMode(previous);
    EXPECT_EQ(log, (std::vector<std::string>{"kit<-3", "switcher<-3", "kit<-null", "switcher<-null"}));

    RaceHub::OnChangeKarvoCameraMode.Unsubscribe(&raceSwitcher);
    EXPECT_EQ(RaceHub::ChangeKarvoCameraMode(std::string("1")), std::optional<std::string>("0"));
}

} // namespace
