/*
 * Exercises the static event hub: raising, subscribing, unsubscribing, queries that return an
 * answer, and the pause operation that also changes the time scale. Listeners are identified by an
 * owner address, plus the member function where one is given, so many tests use plain local ints
 * as keys. The hub and engine::Time are shared by the whole process, so the fixture resets them
 * around each test. The last test goes one step further and drives the hub through a component
 * that forwards camera callbacks.
 */
#include "HubTestSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/events/CameraRigEventManager.h"
#include "game/foundation/events/CommonEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Zentavo::Common;
using HubTest::Describe;
using HubTest::ExpectEachRaiseReachesOnlyItsEvent;
using HubTest::Fake;
using HubTest::Recorder;
using HubTest::Row;

class CommonHubTest : public ::testing::Test {
protected:
    // Starts from a clean hub even if code outside this fixture left listeners or a changed time
    // scale behind.
    void SetUp() override {
        EventManager::ClearAllListeners();
        engine::Time::timeScale = 1.0f;
    }
    void TearDown() override {
        // Listeners capture locals of the test body by reference, and those are gone by now.
        // Dropping the listeners here keeps a later raise from calling into dead stack memory.
        EventManager::ClearAllListeners();
        // The source may also capture a test local. With an empty source PauseGame acts as it does
        // outside the main menu, which the pause tests rely on.
        EventManager::SetIsMainMenuSceneSource({});
        engine::Time::timeScale = 1.0f;
    }
};

// A listener the way game code writes one: an object whose member function is subscribed.
class WalletWatcher {
public:
    // Keeps a reference to the log, so the vector must outlive the watcher. Several watchers share
    // one log, which makes the order of calls between them visible.
    explicit WalletWatcher(std::vector<std::string>& log, std::string name)
        : log(log), name(std::move(name)) {}
    // The cast drops the fraction, so the log shows whole amounts: 100 becomes "a:CASH:100".
    void OnCurrencyChange(LocalCurrencyType type, double difference) {
        log.push_back(name + ":" + EnumToString(type) + ":" + std::to_string(static_cast<int>(difference)));
    }
    void OnSceneReady() { log.push_back(name); }
    // Has the same signature as OnSceneReady but logs differently, so a mix-up of the two member
    // functions would show.
    void OnSceneReadyElsewhere() { log.push_back(name + " elsewhere"); }

private:
    std::vector<std::string>& log;
    std::string name;
};

// Each raise operation must reach its own event, with its arguments, and no other event.
TEST_F(CommonHubTest, EveryRaiseReachesOnlyItsOwnEventWithItsArguments) {
    const std::function<void()> action = [] {};
    // The expected text lists required_car before index, so the entries must keep the order given
    // here and not be sorted by key.
    const TutorialTriggerData tutorialData = {{"required_car", "3"}, {"index", "2"}};
    // The deleter does nothing because the pointer comes from Fake and must not be deleted when
    // the last reference goes.
    std::shared_ptr<UnbiasedTimerObject> timer(Fake<UnbiasedTimerObject>(1), [](UnbiasedTimerObject*) {});
    // Each row ties an event to a recorder, the operation that should raise it and the arguments
    // expected as text. A fake pointer shows as @ and its index, so Fake<Stock_SO>(3) becomes
    // "(@3)"; texts appear in single quotes. Distinct values make a swapped or dropped argument
    // visible. A new event needs a row here to be covered, and that row also checks that the other
    // raises leave it alone.
    const std::vector<Row> rows = {
        Row{"OnRewardedVideoStateChanged", Recorder(EventManager::OnRewardedVideoStateChanged),
            [] { EventManager::RewardedVideoStateChanged(); }, "()"},
        Row{"OnCameraRigCameraChanged", Recorder(EventManager::OnCameraRigCameraChanged),
            [] { EventManager::CameraRigCameraChanged(Fake<engine::VirtualCamera>(0)); }, "(@0)"},
        Row{"OnCameraRigCameraLive", Recorder(EventManager::OnCameraRigCameraLive),
            [] { EventManager::CameraRigCameraLive(Fake<engine::VirtualCamera>(2)); }, "(@2)"},
        Row{"OnStockHasChanged", Recorder(EventManager::OnStockHasChanged),
            [] { EventManager::StockHasChanged(Fake<Stock_SO>(3)); }, "(@3)"},
        Row{"OnAddUnbiasedTimedObjectToList", Recorder(EventManager::OnAddUnbiasedTimedObjectToList),
            [timer] { EventManager::AddUnbiasedTimedObjectToList(timer, true); }, "(@1, true)"},
        Row{"OnReloadGameStarted", Recorder(EventManager::OnReloadGameStarted),
            [] { EventManager::ReloadGameStarted(); }, "()"},
        Row{"OnSceneReadyToPlay", Recorder(EventManager::OnSceneReadyToPlay),
            [] { EventManager::SceneReadyToPlay(); }, "()"},
        Row{"OnMainMenuCameraIdleMovement", Recorder(EventManager::OnMainMenuCameraIdleMovement),
            [] { EventManager::MainMenuCameraIdleMovement(); }, "()"},
        Row{"OnMainMenuCameraBackFromIdleMovement",
            Recorder(EventManager::OnMainMenuCameraBackFromIdleMovement),
            [] { EventManager::MainMenuCameraBackFromIdleMovement(); }, "()"},
        Row{"OnPauseGame", Recorder(EventManager::OnPauseGame), [] { EventManager::PauseGame(false); },
            "(false)"},
        Row{"OnAdditiveScenesLoaded", Recorder(EventManager::OnAdditiveScenesLoaded),
            [] { EventManager::AdditiveScenesLoaded(); }, "()"},
        Row{"OnCurrencyChange", Recorder(EventManager::OnCurrencyChange),
            [] { EventManager::CurrencyChange(LocalCurrencyType::FUEL, -2.5); }, "(FUEL, -2.5)"},
        Row{"OnPlayerLevelUp", Recorder(EventManager::OnPlayerLevelUp),
            [] { EventManager::PlayerLevelUp(7); }, "(7)"},
        Row{"OnPlayerEarnedXp", Recorder(EventManager::OnPlayerEarnedXp),
            [] { EventManager::PlayerEarnedXp(12.5f); }, "(12.5)"},
        Row{"OnSettingsChanged", Recorder(EventManager::OnSettingsChanged),
            [] { EventManager::SettingsChanged(2); }, "(2)"},
        Row{"OnLanguageChanged", Recorder(EventManager::OnLanguageChanged),
            [] { EventManager::LanguageChanged(); }, "()"},
        Row{"OnExceptionOccurred", Recorder(EventManager::OnExceptionOccurred),
            [] { EventManager::ExceptionOccurred("REMOTE PROVIDER EXCEPTION"); },
            "('REMOTE PROVIDER EXCEPTION')"},
        Row{"OnLoadScene", Recorder(EventManager::OnLoadScene), [] { EventManager::LoadScene("Main_Menu"); },
            "('Main_Menu')"},
        Row{"OnReturnPreviousScene", Recorder(EventManager::OnReturnPreviousScene),
            [] { EventManager::ReturnPreviousScene(); }, "()"},
        Row{"OnRegisterEngineEventFunction", Recorder(EventManager::OnRegisterEngineEventFunction),
            [action] {
                // Takes an enumerator, an owner and a callback. The callback has no comparable
                // value, so it shows as the word action.
                EventManager::RegisterEngineEventFunction(EngineEventFunction::OnDisable,
                                                          Fake<engine::Component>(2), action);
            },
            "(OnDisable, @2, action)"},
        Row{"OnTriggerManualTutorial", Recorder(EventManager::OnTriggerManualTutorial),
            [tutorialData] { EventManager::TriggerManualTutorial("LockedGarage", tutorialData); },
            "('LockedGarage', {required_car=3;index=2;})"},
    };

    ExpectEachRaiseReachesOnlyItsEvent(rows);
}

TEST_F(CommonHubTest, ListenersRunInOrderAndDuplicatesRunTwice) {
    std::vector<std::string> log;
    WalletWatcher a(log, "a");
    WalletWatcher b(log, "b");
    // The same object and function are subscribed twice on purpose: the hub does not merge
    // duplicates, so one raise calls a, b and a again.
    EventManager::OnCurrencyChange.Subscribe(&a, &WalletWatcher::OnCurrencyChange);
    EventManager::OnCurrencyChange.Subscribe(&b, &WalletWatcher::OnCurrencyChange);
    EventManager::OnCurrencyChange.Subscribe(&a, &WalletWatcher::OnCurrencyChange);

    EventManager::CurrencyChange(LocalCurrencyType::CASH, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"a:CASH:100", "b:CASH:100", "a:CASH:100"}));

    // One unsubscribe removes the last of the two entries, so a now runs after b.
    log.clear();
    EventManager::OnCurrencyChange.Unsubscribe(&a, &WalletWatcher::OnCurrencyChange);
    EventManager::CurrencyChange(LocalCurrencyType::GOLD, -5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:GOLD:-5", "b:GOLD:-5"}));
}

TEST_F(CommonHubTest, UnsubscribingAStrangerChangesNothing) {
    std::vector<std::string> log;
    WalletWatcher a(log, "a");
    WalletWatcher b(log, "b");
    WalletWatcher stranger(log, "stranger");
    EventManager::OnSceneReadyToPlay.Subscribe(&a, &WalletWatcher::OnSceneReady);
    EventManager::OnSceneReadyToPlay.Subscribe(&b, &WalletWatcher::OnSceneReady);

    // An unknown listener is ignored without an error, so cleanup code may unsubscribe without
    // first checking whether it had subscribed.
    EventManager::OnSceneReadyToPlay.Unsubscribe(&stranger, &WalletWatcher::OnSceneReady);
    // Same object, other member function: not the same listener either.
    EventManager::OnSceneReadyToPlay.Unsubscribe(&a, &WalletWatcher::OnSceneReadyElsewhere);
    EventManager::SceneReadyToPlay();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // Exact matches of object and function do remove the entries, and after the second one the
    // event has no listeners left.
    EventManager::OnSceneReadyToPlay.Unsubscribe(&a, &WalletWatcher::OnSceneReady);
    EventManager::OnSceneReadyToPlay.Unsubscribe(&b, &WalletWatcher::OnSceneReady);
    log.clear();
    EventManager::SceneReadyToPlay();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(EventManager::OnSceneReadyToPlay.HasListeners());
}

TEST_F(CommonHubTest, ARaiseCallsTheListAsItWasWhenItBegan) {
    std::vector<std::string> log;
    int key = 0;
    int otherKey = 0;
    // This handler removes itself and adds another while the raise is running. It still uses its
    // captures after the removal, so the raise must keep the running callable alive until it
    // returns. The address of log serves merely as a third distinct key.
    EventManager::OnLanguageChanged.Subscribe(&key, [&] {
        log.push_back("self-removing");
        EventManager::OnLanguageChanged.Unsubscribe(&key);
        EventManager::OnLanguageChanged.Subscribe(&log, [&] { log.push_back("late"); });
    });
    EventManager::OnLanguageChanged.Subscribe(&otherKey, [&] { log.push_back("after"); });

    EventManager::LanguageChanged();
    // The raise works on the list as it stood at the start: "after" is still reached although an
    // entry before it was removed, and "late" has to wait.
    EXPECT_EQ(log, (std::vector<std::string>{"self-removing", "after"}));

    log.clear();
    EventManager::LanguageChanged();
    // The second raise sees the changed list, with the new listener at the end. The first handler
    // is gone, so "late" is not added a second time.
    EXPECT_EQ(log, (std::vector<std::string>{"after", "late"}));
}

TEST_F(CommonHubTest, AThrowingListenerEndsTheRaiseAndReachesTheRaiser) {
    std::vector<std::string> log;
    int first = 0;
    int second = 0;
    // Subscribed first so that it throws before the recording listener gets its turn. The hub
    // neither catches the exception nor carries on with the rest, so one failing listener silences
    // those behind it and the raiser has to handle the error.
    EventManager::OnPlayerLevelUp.Subscribe(&first, [](int) { throw std::runtime_error("broken listener"); });
    EventManager::OnPlayerLevelUp.Subscribe(&second,
                                            [&](int level) { log.push_back(std::to_string(level)); });

    EXPECT_THROW(EventManager::PlayerLevelUp(3), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(CommonHubTest, QueriesAnswerWithTheLastListenerOrNothing) {
    // Without a listener a query falls back to a default: false for the pop-up question, null for
    // the timer.
    EXPECT_FALSE(EventManager::HasCurrentPopUp());
    EXPECT_EQ(EventManager::GetUnbiasedTimer("FUELTIMER"), nullptr);

    int calls = 0;
    int first = 0;
    int last = 0;
    EventManager::OnHasCurrentPopUp.Subscribe(&first, [&] {
        ++calls;
        return true;
    });
    EventManager::OnHasCurrentPopUp.Subscribe(&last, [&] {
        ++calls;
        return false;
    });
    EXPECT_FALSE(EventManager::HasCurrentPopUp());
    // Both listeners ran, though the answer came from the last one. The first one's true was
    // discarded, not skipped, so side effects in any query listener still happen.
    EXPECT_EQ(calls, 2);

    EventManager::OnHasCurrentPopUp.Unsubscribe(&last);
    // With the last listener gone, the remaining one decides and the answer turns to true.
    EXPECT_TRUE(EventManager::HasCurrentPopUp());

    // Again a fake pointer with a deleter that does nothing.
    std::shared_ptr<UnbiasedTimerObject> fuel(Fake<UnbiasedTimerObject>(0), [](UnbiasedTimerObject*) {});
    std::vector<std::string> asked;
    // Reusing the key of another event is fine, because each event keeps its own list. The
    // listener gets the requested id and may answer null itself, so the caller cannot tell "no
    // listener" from "no such timer".
    EventManager::OnGetUnbiasedTimer.Subscribe(&first, [&](const std::string& id) {
        asked.push_back(id);
        return id == "FUELTIMER" ? fuel : nullptr;
    });
    EXPECT_EQ(EventManager::GetUnbiasedTimer("FUELTIMER"), fuel);
    EXPECT_EQ(EventManager::GetUnbiasedTimer("OTHER"), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"FUELTIMER", "OTHER"}));
}

TEST_F(CommonHubTest, PauseSetsTheTimeScaleBeforeAnyListenerRuns) {
    struct Case {
        float scaleBefore;
        bool pause;
        float scaleAfter;
    };
    // Resuming sets the scale to 1 and does not restore an earlier value: from 0.5 a resume gives
    // 1, and a pause gives 0.
    const std::vector<Case> cases = {
        {1.0f, true, 0.0f}, {0.0f, false, 1.0f}, {0.5f, true, 0.0f}, {0.5f, false, 1.0f}};
    std::vector<float> seen;
    int key = 0;
    // Reads the scale from inside the listener, which is what proves the order; checking after the
    // raise alone could not show it.
    EventManager::OnPauseGame.Subscribe(&key, [&](bool) { seen.push_back(engine::Time::timeScale); });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaleBefore << (c.pause ? " pause" : " resume"));
        engine::Time::timeScale = c.scaleBefore;
        seen.clear();
        EventManager::PauseGame(c.pause);
        EXPECT_EQ(engine::Time::timeScale, c.scaleAfter);
        // One entry with the new scale means that the listener ran exactly once and already saw
        // the change.
        EXPECT_EQ(seen, std::vector<float>{c.scaleAfter});
    }
}

TEST_F(CommonHubTest, PauseInTheMainMenuLeavesTheTimeScaleButStillTellsTheListeners) {
    bool inMainMenu = true;
    // The source is asked at each pause, not once at registration, so flipping the captured
    // variable below takes effect without setting the source again.
    EventManager::SetIsMainMenuSceneSource([&] { return inMainMenu; });
    std::vector<bool> heard;
    int key = 0;
    EventManager::OnPauseGame.Subscribe(&key, [&](bool value) { heard.push_back(value); });

    // A value that neither pausing nor resuming would set, so any write to the scale would show.
    engine::Time::timeScale = 0.7f;
    EventManager::PauseGame(true);
    EventManager::PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale, 0.7f);
    // Both raises arrive with their arguments: the main menu suppresses the change of scale, not
    // the notification.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    inMainMenu = false;
    EventManager::PauseGame(true);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

TEST_F(CommonHubTest, ClearAllListenersEmptiesEveryEvent) {
    int key = 0;
    // Picks a plain event, a query and an event with arguments, so that clearing is checked for
    // each kind.
    EventManager::OnRewardedVideoStateChanged.Subscribe(&key, [] {});
    EventManager::OnHasCurrentPopUp.Subscribe(&key, [] { return true; });
    EventManager::OnTriggerManualTutorial.Subscribe(&key,
                                                    [](const std::string&, const TutorialTriggerData&) {});
    EventManager::ClearAllListeners();
    EXPECT_FALSE(EventManager::OnRewardedVideoStateChanged.HasListeners());
    EXPECT_FALSE(EventManager::OnHasCurrentPopUp.HasListeners());
    EXPECT_FALSE(EventManager::OnTriggerManualTutorial.HasListeners());
    // With its listener cleared, the query is back to its default, although that listener would
    // have answered true.
    EXPECT_FALSE(EventManager::HasCurrentPopUp());
}

TEST_F(CommonHubTest, CameraRigForwardsTheCameraThatBecomesActive) {
    // Resets the engine before creating the object and again at the end, so that no object from
    // this test is left for another.
    engine::Engine::Reset();
    auto* forwarder = engine::GameObject::Create("Brain")->AddComponent<CameraRigEventManager>();
    std::vector<std::string> heard;
    int key = 0;
    EventManager::OnCameraRigCameraChanged.Subscribe(
        &key, [&](engine::VirtualCamera* camera) { heard.push_back("changed" + Describe(camera)); });
    EventManager::OnCameraRigCameraLive.Subscribe(
        &key, [&](engine::VirtualCamera* camera) { heard.push_back("live" + Describe(camera)); });

    // Each callback receives two cameras and passes on the first: from 1 and 2 the hub hears @1,
    // from 3 and 0 it hears @3. Different indices keep a swapped argument from going unnoticed,
    // and the "changed" and "live" labels show that each callback raises its own event.
    forwarder->OnCameraRigCameraChanged(Fake<engine::VirtualCamera>(1), Fake<engine::VirtualCamera>(2));
    forwarder->OnCameraRigCameraLive(Fake<engine::VirtualCamera>(3), Fake<engine::VirtualCamera>(0));
    EXPECT_EQ(heard, (std::vector<std::string>{"changed(@1)", "live(@3)"}));
    engine::Engine::Reset();
}

} // namespace
