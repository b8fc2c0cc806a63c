/*
 * Checks how countdown timers are created, handed to the timer registry, saved, read back and
 * decided by their owners, with no real time passing. The fixture drives time by hand: a test
 * moves the clock, then runs frames so that the registry looks at its timers again. A timer
 * reaches the registry either straight through the event manager or through an owner's controller,
 * and the controller asks the owner's callback what the end means. List comparisons are by
 * pointer, so they prove that the very same timer object is registered. Restarts are played by
 * writing the saved list to text and reading it into new objects.
 */
#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/CompactJsonReader.h"
#include "game/foundation/save/CompactJsonWriter.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/foundation/time/UnbiasedTimerController.h"
#include "game/foundation/time/UnbiasedTimerManager.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/foundation/time/UnbiasedTimerObjectNullCheckHelper.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::DateTime;
using engine::TimeSpan;
using Zentavo::Common::EventManager;
using Zentavo::Common::OnlineTime;
using Zentavo::Common::UnbiasedTimerController;
using Zentavo::Common::UnbiasedTimerObject;
using Zentavo::Common::UnbiasedTimerObjectNullCheckHelper;
using Zentavo::Common::UnbiasedTimerStatus;
using Zentavo::Managers::UnbiasedTimerManager;
using TimerPtr = std::shared_ptr<UnbiasedTimerObject>;
using TimerList = UnbiasedTimerManager::TimerList;

namespace {

// The game's save format, the way the owners' databases and the global variables write timers.
std::string SaveText(const auto& value) {
    // The tests compare this text character by character, so field order and left-out defaults are
    // part of what they pin down.
    return Zentavo::SaveSystem::CompactJsonWriter().Write(value).dump();
}

// Unlike ReadTimer, this expects text without mistakes: a read error fails the running test and
// prints the text, but the value is still returned.
template <class T> T ReadSaved(const std::string& text) {
    T value{};
    engine::reflect::ReadContext context(engine::reflect::KeyMode::Save);
    Zentavo::SaveSystem::CompactJsonReader(context).Read(value, engine::reflect::Json::parse(text));
    EXPECT_FALSE(context.HasErrors()) << text;
    return value;
}

// A timer read from saved text into a fresh object; what the text gets wrong is left out.
TimerPtr ReadTimer(const std::string& text) {
    // Starting from a new object means that a field the text lacks, or that is kept out, shows its
    // default value in the checks.
    auto timer = std::make_shared<UnbiasedTimerObject>();
    engine::reflect::ReadContext context(engine::reflect::KeyMode::Save);
    Zentavo::SaveSystem::CompactJsonReader(context).Read(*timer, engine::reflect::Json::parse(text));
    return timer;
}

// An owner of one countdown, the way the wallet owns its fuel timer: it decides what the end means.
struct Owner {
    explicit Owner(bool dealsWithIt) : answer(dealsWithIt) {}

    // What the callback returns. With true the timer becomes USER_HAS_SEEN and leaves the
    // registry; false leaves the end undealt with, as when the owner starts counting again.
    bool answer;
    int decisions = 0;
    std::optional<float> restartWith; // seconds to count again before answering
    // The callback captures this, so an Owner must stay where it was built: a copy's callback
    // would still count into the first one. The fields it reads are declared above the controller
    // and are therefore initialised before it.
    UnbiasedTimerController controller{[this](UnbiasedTimerObject&) {
        ++decisions;
        if (restartWith) {
            // The end moves while the registry is still handling the old one, so when the callback
            // returns the timer is already running towards a new end.
            controller.ResetTimer(*restartWith);
        }
        return answer;
    }};
};

// The game at a fixed moment: a hand-driven device clock (local time one hour ahead of UTC), the
// network-corrected clock ten minutes ahead of it, and a timer registry on the global driver.
class CountdownTest : public ::testing::Test {
protected:
    // The engine and the event listeners are global, so whatever an earlier test left is cleared
    // before a new registry is made. OnlineTime gets its difference before the registry starts, so
    // that the corrected time is in place from the registry's first look at a timer.
    void SetUp() override {
        engine::Engine::Reset();
        EventManager::ClearAllListeners();
        OnlineTime::Instance().Reset();
        OnlineTime::Instance().SetServer({"", 123, std::chrono::milliseconds(3000)});
        OnlineTime::Instance().Init(heldDifference);
        StartRegistry();
    }
    void TearDown() override {
        // The registry works on savedList, a member of this fixture, so the engine is reset here,
        // before the members are destroyed.
        EventManager::ClearAllListeners();
        engine::Engine::Reset();
        OnlineTime::Instance().Reset();
    }

    void StartRegistry() {
        manager = engine::GameObject::Create("Global")->AddComponent<UnbiasedTimerManager>();
        // The registry works on the fixture's own list and not on a copy: timers it saves or drops
        // show up in savedList. The source is given before InitAwake, which is where the registry
        // starts up with its list.
        manager->SetSavedListSource(savedList);
        manager->InitAwake();
    }

    // Quits the game and starts it again: the stored texts are all that survive.
    void Restart() {
        // The order matters. Old listeners and the old registry go first, then the list is
        // replaced by its saved form, and only then does a new registry start on it. Timers in the
        // list are new objects afterwards, so pointers taken before the restart no longer match.
        // The clock and the network difference are left as they were.
        EventManager::ClearAllListeners();
        engine::Engine::Reset();
        savedList = ReadSaved<TimerList>(SaveText(savedList));
        StartRegistry();
    }

    // One frame of 0.25 s is longer than the registry's check interval, so with the default each
    // frame brings one check. Frames do not move the clock: a test has to call clock.Advance first
    // for a timer to run out.
    void Frames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) {
            manager->UpdateInit(seconds);
        }
    }

    // At the start of a test this is 12:10:00 UTC, the clock's 12:00:00 plus the held ten minutes.
    DateTime OnlineNow() const { return OnlineTime::Instance().Now(); }

    // Members are initialised in this order and destroyed in reverse: the clock needs start, and
    // the override needs the clock and must end before it.
    const DateTime start = DateTime::FromUtc(2024, 3, 30, 12, 0, 0);
    engine::ManualClock clock{start, TimeSpan::FromHours(1)};
    engine::ClockOverride useClock{clock};
    TimeSpan heldDifference = TimeSpan::FromMinutes(10);
    TimerList savedList;
    UnbiasedTimerManager* manager = nullptr;
};

// The end is 12:00:00 plus ten minutes plus 900 s, so 12:25:00 UTC. Creating a timer fixes its end
// but does not start it; the status changes only when it is handed over.
TEST_F(CountdownTest, ATimerRunsOutOnTheNetworkCorrectedClock) {
    const auto fuel = UnbiasedTimerObject::CreateTimerObject("FUELTIMER", 900.0f);
    EXPECT_EQ(fuel->EndDateTime(), start + TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(900));
    EXPECT_EQ(fuel->Status(), UnbiasedTimerStatus::NOT_STARTED);

    clock.Advance(TimeSpan::FromSeconds(899));
    EXPECT_FALSE(fuel->IsTimerZero());
    EXPECT_FLOAT_EQ(fuel->RemainingTimeFloat(), 1.0f);
    EXPECT_TRUE(UnbiasedTimerObjectNullCheckHelper::NotNullAndNotCompleted(fuel));
    // The end itself counts as run out: at 899 s one second remains, at exactly 900 s the timer is
    // zero.
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(fuel->IsTimerZero());
    EXPECT_TRUE(UnbiasedTimerObjectNullCheckHelper::NullOrCompleted(fuel));

    // Without a duration the end stays at the minimum date, which lies in the past, so such a
    // timer reads as completed. A null timer is treated the same way by both helpers.
    const auto unset = UnbiasedTimerObject::CreateTimerObject("SKIPPED");
    EXPECT_EQ(unset->EndDateTime(), DateTime::MinValue());
    EXPECT_TRUE(unset->IsTimerZero());
    EXPECT_TRUE(UnbiasedTimerObjectNullCheckHelper::NullOrCompleted(nullptr));
    EXPECT_FALSE(UnbiasedTimerObjectNullCheckHelper::NotNullAndNotCompleted(nullptr));
}

// Before the end the count is 0. From the end on it is one plus the whole intervals since then:
// 2250 s at 900 s each is 2.5, cut to 2, so 3.
TEST_F(CountdownTest, IntervalsPassedAreCountedFromTheEnd) {
    struct Case {
        std::string name;
        TimeSpan sinceEnd;
        int interval;
        int expected;
    };
    // An interval of zero or less cannot be divided by, so it gives 0 before the end and 1 after
    // it. The last case has more one-second intervals than an int can hold and expects the largest
    // int instead of an overflowed number.
    const std::vector<Case> cases = {
        {"before the end", TimeSpan::FromSeconds(-1), 900, 0},
        {"right at the end", TimeSpan(), 900, 1},
        {"just before one more interval", TimeSpan::FromMilliseconds(899'990), 900, 1},
        {"one more interval", TimeSpan::FromSeconds(900), 900, 2},
        {"two and a half more", TimeSpan::FromSeconds(2250), 900, 3},
        {"interval zero before the end", TimeSpan::FromSeconds(-1), 0, 0},
        {"interval zero after the end", TimeSpan::FromSeconds(5000), 0, 1},
        {"negative interval", TimeSpan::FromSeconds(5000), -900, 1},
        {"ended ages ago, one-second intervals", OnlineNow() - DateTime::MinValue(), 1, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock stands still during the loop, so OnlineNow() gives the same moment here as
        // when the table was built. In the last case the end therefore comes out as exactly the
        // minimum date.
        const auto timer = UnbiasedTimerObject::CreateTimerObject("DAILY", OnlineNow() - c.sinceEnd);
        EXPECT_EQ(UnbiasedTimerObjectNullCheckHelper::HowManyIntervalPassed(timer, c.interval), c.expected);
    }
    EXPECT_EQ(UnbiasedTimerObjectNullCheckHelper::HowManyIntervalPassed(nullptr, 900), 0);
}

TEST_F(CountdownTest, ADaylightSavingChangeShiftsNothing) {
    const auto timer = UnbiasedTimerObject::CreateTimerObject("UPGRADE", 7200.0f);
    const TimeSpan remaining = timer->RemainingTimeSpan();
    const std::string written = SaveText(*timer);
    // The end is 14:10 UTC, written in local time with its offset. The timer was not started, and
    // that default status is left out of the text.
    EXPECT_EQ(written, R"({"id":"UPGRADE","edt":"2024-03-30T15:10:00+01:00"})");

    // The clocks go forward overnight: the local offset changes, UTC does not.
    clock.SetLocalOffset(TimeSpan::FromHours(2));
    // What remains is worked out between two UTC moments. If local times were subtracted, the new
    // offset would take an hour off the countdown.
    EXPECT_EQ(timer->RemainingTimeSpan(), remaining);
    const auto readBack = ReadTimer(written);
    EXPECT_EQ(readBack->EndDateTime(), timer->EndDateTime());
    EXPECT_EQ(readBack->RemainingTimeSpan(), remaining);
    // Still 14:10 UTC: only the local hour and the offset in the text have moved, so the saved
    // text may change while the end does not.
    EXPECT_EQ(SaveText(*readBack), R"({"id":"UPGRADE","edt":"2024-03-30T16:10:00+02:00"})");
}

// Each text is read, checked and written again. A bad field costs only itself: the rest of the
// timer is still read, and the field is missing from the new text because its default is not
// written.
TEST_F(CountdownTest, SavedFormReadsBackAndRejectsWhatItDoesNotKnow) {
    struct Case {
        std::string name;
        std::string text;
        UnbiasedTimerStatus status;
        std::string id;
        DateTime end;
        std::string writtenAgain;
    };
    const DateTime end = DateTime::FromUtc(2024, 3, 30, 12, 25, 0);
    // An end is compared as a moment, so 12:25 with Z and 13:25 with +01:00 are equal, and it is
    // written back with the clock's current offset. The id is the one field written even when it
    // is empty.
    const std::vector<Case> cases = {
        {"in progress", R"({"st":1,"id":"FUELTIMER","edt":"2024-03-30T13:25:00+01:00"})",
         UnbiasedTimerStatus::IN_PROG, "FUELTIMER", end,
         R"({"st":1,"id":"FUELTIMER","edt":"2024-03-30T13:25:00+01:00"})"},
        {"another offset", R"({"st":2,"id":"A","edt":"2024-03-30T12:25:00Z"})",
         UnbiasedTimerStatus::COMPLETED_NOT_SHOWN, "A", end,
         R"({"st":2,"id":"A","edt":"2024-03-30T13:25:00+01:00"})"},
        {"not started, no end", R"({"id":"B"})", UnbiasedTimerStatus::NOT_STARTED, "B", DateTime::MinValue(),
         R"({"id":"B"})"},
        {"an empty id is still written", R"({"id":""})", UnbiasedTimerStatus::NOT_STARTED, "",
         DateTime::MinValue(), R"({"id":""})"},
        {"unknown status kept out", R"({"st":7,"id":"C","edt":"2024-03-30T13:25:00+01:00"})",
         UnbiasedTimerStatus::NOT_STARTED, "C", end, R"({"id":"C","edt":"2024-03-30T13:25:00+01:00"})"},
        {"unreadable end kept out", R"({"st":1,"id":"D","edt":"soon"})", UnbiasedTimerStatus::IN_PROG, "D",
         DateTime::MinValue(), R"({"st":1,"id":"D"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        const auto timer = ReadTimer(c.text);
        EXPECT_EQ(timer->Status(), c.status);
        EXPECT_EQ(timer->ID(), c.id);
        EXPECT_EQ(timer->EndDateTime(), c.end);
        // Being on the registry's list is not part of the saved form. Even a timer read with
        // status 1 has to be handed over again before the registry looks at it.
        EXPECT_FALSE(timer->IsTimerOnList);
        EXPECT_EQ(SaveText(*timer), c.writtenAgain);
    }
}

TEST_F(CountdownTest, TimersAreCheckedOnceMoreThanAFifthOfASecondHasPassed) {
    // Zero seconds means the end is already reached, so the status below depends only on when the
    // registry checks. Handing over sets IN_PROG without looking at the end.
    const auto timer = UnbiasedTimerObject::CreateTimerObject("T", 0.0f);
    EventManager::AddUnbiasedTimedObjectToList(timer, false);
    EXPECT_EQ(timer->Status(), UnbiasedTimerStatus::IN_PROG);
    EXPECT_TRUE(timer->IsTimerOnList);

    manager->UpdateInit(0.15f);
    EXPECT_EQ(timer->Status(), UnbiasedTimerStatus::IN_PROG);
    // The two frames add up to 0.30 s, past the fifth of a second, so this one runs the check. The
    // counter then goes back to zero and does not carry the extra 0.10 s over.
    manager->UpdateInit(0.15f);
    EXPECT_EQ(timer->Status(), UnbiasedTimerStatus::COMPLETED_NOT_SHOWN);
    EXPECT_EQ(manager->timer(), 0.0f);

    // Nobody listened: it stops being looked at but stays registered for its owner.
    EXPECT_TRUE(manager->inProgressUnbiasedTimerObjects().empty());
    EXPECT_EQ(manager->allUnbiasedTimerObjects(), TimerList{timer});
}

TEST_F(CountdownTest, AnOwnerThatDealsWithTheEndReleasesTheTimerInTheSameCheck) {
    Owner owner(true);
    const auto timer = UnbiasedTimerObject::CreateTimerObject("DAILYREWARD", 60.0f);
    int seen = 0;
    // The address of the counter serves as the subscriber's key.
    timer->OnUserHasSeen.Subscribe(&seen, [&seen] { ++seen; });
    owner.controller.SetTimer(timer, false);
    owner.controller.OnEnableInit();

    // Four checks run here, but the clock has not moved, so none of them may ask the owner.
    Frames(4);
    EXPECT_EQ(owner.decisions, 0);
    clock.Advance(TimeSpan::FromSeconds(60));
    // A single frame does it all: the end is noticed, the owner is asked, the timer is marked as
    // seen and it leaves both lists.
    Frames(1);
    EXPECT_EQ(owner.decisions, 1);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(timer->Status(), UnbiasedTimerStatus::USER_HAS_SEEN);
    EXPECT_FALSE(timer->IsTimerOnList);
    EXPECT_TRUE(manager->allUnbiasedTimerObjects().empty());
    EXPECT_TRUE(manager->inProgressUnbiasedTimerObjects().empty());
}

// The first end is 12:25:00 on the corrected clock. The callback moves it to 900 s after the
// moment of asking, so 12:40:00, and the timer stays in progress.
TEST_F(CountdownTest, AnOwnerThatKeepsCountingMovesTheEndAndIsAskedAgainLater) {
    Owner fuel(false);
    fuel.restartWith = 900.0f;
    const auto timer = UnbiasedTimerObject::CreateTimerObject("FUELTIMER", 900.0f);
    fuel.controller.SetTimer(timer, false);
    fuel.controller.OnEnableInit();

    clock.Advance(TimeSpan::FromSeconds(900));
    Frames(1);
    EXPECT_EQ(fuel.decisions, 1);
    EXPECT_EQ(timer->Status(), UnbiasedTimerStatus::IN_PROG);
    // The timer is in the list exactly once: counting again must not add it a second time, or the
    // owner would be asked twice per end.
    EXPECT_EQ(manager->inProgressUnbiasedTimerObjects(), TimerList{timer});

    clock.Advance(TimeSpan::FromSeconds(899));
    // Three checks one second before the new end leave the count at 1, which shows that the old
    // end is forgotten.
    Frames(3);
    EXPECT_EQ(fuel.decisions, 1);
    clock.Advance(TimeSpan::FromSeconds(1));
    Frames(1);
    EXPECT_EQ(fuel.decisions, 2);
}

// The event adds what it is given without looking for duplicates, while the controller notices
// that it already holds this timer. Code that may hand a timer over repeatedly should therefore go
// through a controller.
TEST_F(CountdownTest, HandingOverTwiceRegistersTwiceButSetTimerOnlyOnce) {
    const auto direct = UnbiasedTimerObject::CreateTimerObject("DIRECT", 100.0f);
    EventManager::AddUnbiasedTimedObjectToList(direct, false);
    EventManager::AddUnbiasedTimedObjectToList(direct, false);
    EXPECT_EQ(manager->allUnbiasedTimerObjects(), (TimerList{direct, direct}));
    EXPECT_EQ(manager->inProgressUnbiasedTimerObjects(), (TimerList{direct, direct}));

    Owner owner(true);
    const auto bound = UnbiasedTimerObject::CreateTimerObject("BOUND", 100.0f);
    owner.controller.SetTimer(bound, false);
    owner.controller.SetTimer(bound, false);
    EXPECT_EQ(manager->allUnbiasedTimerObjects(), (TimerList{direct, direct, bound}));
    EXPECT_EQ(EventManager::GetUnbiasedTimer("BOUND"), bound);
    EXPECT_EQ(UnbiasedTimerController::IsTimerExists("NOPE"), nullptr);
    // This is a new object that shares nothing with the bound timer but its id, so the registry
    // matches by id and not by pointer.
    EXPECT_TRUE(manager->IsTimerExists(UnbiasedTimerObject("BOUND")));
}

// While the owner is disabled, the check can only mark the timer COMPLETED_NOT_SHOWN and keep it
// registered. That status tells the controller at enable that a decision is still due.
TEST_F(CountdownTest, ATimerThatRanOutWhileItsOwnerWasOffIsDecidedAtEnable) {
    Owner owner(true);
    const auto timer = UnbiasedTimerObject::CreateTimerObject("FREEREWARDS_STORE", 30.0f);
    owner.controller.SetTimer(timer, false);
    owner.controller.OnEnableInit();
    owner.controller.OnDisableInit();

    clock.Advance(TimeSpan::FromSeconds(31));
    Frames(1);
    EXPECT_EQ(owner.decisions, 0);
    EXPECT_EQ(timer->Status(), UnbiasedTimerStatus::COMPLETED_NOT_SHOWN);
    EXPECT_EQ(manager->allUnbiasedTimerObjects(), TimerList{timer});

    // The owner is asked inside OnEnableInit, without a frame. The registry itself drops the timer
    // only at its next check.
    owner.controller.OnEnableInit();
    EXPECT_EQ(owner.decisions, 1);
    EXPECT_EQ(timer->Status(), UnbiasedTimerStatus::USER_HAS_SEEN);
    Frames(1);
    EXPECT_TRUE(manager->allUnbiasedTimerObjects().empty());
}

// Rebinding takes the owner off the first timer but does not unregister it. The first one still
// runs out in the registry, with nobody to deal with its end.
TEST_F(CountdownTest, BindingAnotherTimerStopsTheOldOneCallingTheOwner) {
    Owner owner(true);
    const auto first = UnbiasedTimerObject::CreateTimerObject("FIRST", 10.0f);
    const auto second = UnbiasedTimerObject::CreateTimerObject("SECOND", 100.0f);
    owner.controller.OnEnableInit();
    owner.controller.SetTimer(first, false);
    owner.controller.SetTimer(second, false);

    clock.Advance(TimeSpan::FromSeconds(10));
    Frames(1);
    EXPECT_EQ(owner.decisions, 0);
    EXPECT_EQ(first->Status(), UnbiasedTimerStatus::COMPLETED_NOT_SHOWN);
}

TEST_F(CountdownTest, ReleasingMarksTheTimerSeenAndUnbindsIt) {
    Owner owner(false);
    owner.controller.OnEnableInit();
    owner.controller.SetTimer("SPET", OnlineNow() + TimeSpan::FromHours(1));
    // Keep the pointer now: ReleaseTimer unbinds the controller, and the checks after it still
    // need the timer.
    const TimerPtr timer = owner.controller.unbiasedTimerObject;
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(savedList, TimerList{timer});

    // A second owner asking for the same name gets the same timer.
    Owner other(false);
    // The id decides, not the end passed in: although this call names another end, no second timer
    // is made.
    other.controller.SetTimer("SPET", OnlineNow());
    EXPECT_EQ(other.controller.unbiasedTimerObject, timer);

    int seen = 0;
    timer->OnUserHasSeen.Subscribe(&seen, [&seen] { ++seen; });
    // Releasing fires the seen event at once, long before the timer's end. The registry and the
    // saved list let go of it at the next check.
    owner.controller.ReleaseTimer();
    EXPECT_FALSE(owner.controller.HasTimer());
    EXPECT_EQ(seen, 1);
    Frames(1);
    EXPECT_TRUE(manager->allUnbiasedTimerObjects().empty());
    EXPECT_TRUE(savedList.empty());
}

TEST_F(CountdownTest, CountdownsSurviveARestart) {
    Owner upgrade(true);
    Owner fuel(true);
    const auto upgradeTimer = UnbiasedTimerObject::CreateTimerObject("UPGRADE", 900.0f);
    const auto fuelTimer = UnbiasedTimerObject::CreateTimerObject("FUELTIMER", 1800.0f);
    upgrade.controller.SetTimer(upgradeTimer, false);
    fuel.controller.SetTimer(fuelTimer, false);
    // Each owner keeps its timer in its own text here, and those texts are what it reads after the
    // restart.
    const std::string upgradeSaved = SaveText(*upgradeTimer);
    const std::string fuelSaved = SaveText(*fuelTimer);

    // Closed for 1000 s: the upgrade ended meanwhile, the fuel still has 800 s to go.
    Restart();
    clock.Advance(TimeSpan::FromSeconds(1000));
    Owner upgradeAgain(true);
    Owner fuelAgain(true);
    const auto upgradeRead = ReadTimer(upgradeSaved);
    const auto fuelRead = ReadTimer(fuelSaved);
    // Reading does not judge the end: the upgrade is still IN_PROG although it ran out at 12:25:00
    // and the corrected clock shows 12:26:40.
    EXPECT_EQ(upgradeRead->Status(), UnbiasedTimerStatus::IN_PROG);
    EXPECT_FALSE(upgradeRead->IsTimerOnList);
    upgradeAgain.controller.SetTimer(upgradeRead, false);
    fuelAgain.controller.SetTimer(fuelRead, false);
    upgradeAgain.controller.OnEnableInit();
    fuelAgain.controller.OnEnableInit();

    // The upgrade was decided at enable, before any frame. The fuel ends at 12:40:00, which from
    // 12:26:40 leaves 800 s.
    EXPECT_EQ(upgradeAgain.decisions, 1);
    EXPECT_EQ(fuelAgain.decisions, 0);
    EXPECT_EQ(fuelRead->RemainingTimeSpan(), TimeSpan::FromSeconds(800));
    clock.Advance(TimeSpan::FromSeconds(800));
    Frames(1);
    EXPECT_EQ(fuelAgain.decisions, 1);
    EXPECT_TRUE(manager->allUnbiasedTimerObjects().empty());
}

TEST_F(CountdownTest, TheSavedListKeepsOneEntryPerTimerAcrossRestarts) {
    // A time-limited race category keeps its timer in its own saved data and hands it over to be saved.
    std::string categorySaved;
    {
        // The inner scope ends this owner before the first restart, so that only the text is
        // carried over.
        Owner category(false);
        category.controller.SetTimer(UnbiasedTimerObject::CreateTimerObject("CATEGORY_7", 86400.0f), true);
        categorySaved = SaveText(*category.controller.unbiasedTimerObject);
    }
    // Four restarts an hour apart use 4 of the timer's 24 hours, so it does not run out during the
    // test. The loop's start is the number of the run and hides the fixture's start time.
    for (int start = 1; start <= 4; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Restart();
        clock.Advance(TimeSpan::FromHours(1));
        EXPECT_EQ(savedList.size(), 1u);
        Owner category(false);
        const auto timer = ReadTimer(categorySaved);
        // The registry already holds a copy under this id, read from the saved list. The owner's
        // object must take that copy's place; if it were added beside it, the list would grow by
        // one at each start.
        category.controller.SetTimer(timer, true);
        category.controller.OnEnableInit();
        Frames(2);
        EXPECT_EQ(savedList, TimerList{timer});
        categorySaved = SaveText(*timer);
    }
}

TEST_F(CountdownTest, WithoutAListOfItsOwnTheRegistryKeepsTheGlobalVariablesList) {
    // This list belongs to a global object that outlives the test, so it is emptied before and
    // after.
    auto& kept = Zentavo::Common::GlobalVariablesHolder_SO::Instance().UnbiasedTimerList();
    kept.clear();
    auto* registry = engine::GameObject::Create("Global")->AddComponent<UnbiasedTimerManager>();
    registry->InitAwake();
    const auto timer = UnbiasedTimerObject::CreateTimerObject("CATEGORY_3", 600.0f);
    // The registry is called directly because the one made in SetUp is alive too, and an event
    // would not say which of them is meant.
    registry->AddUnbiasedTimedObjectToList(timer, true);
    EXPECT_EQ(kept, TimerList{timer});
    // Comparing addresses proves that it is the same list and not an equal copy.
    EXPECT_EQ(&registry->savedUnbiasedTimerObjects(), &kept);
    kept.clear();
}

TEST_F(CountdownTest, ASavedListThatAlreadyGrewIsMended) {
    const std::string grown = R"([)"
                              R"({"st":1,"id":"CATEGORY_1","edt":"2024-03-30T20:00:00+01:00"},)"
                              R"({"st":1,"id":"CATEGORY_1","edt":"2024-03-30T21:00:00+01:00"},)"
                              R"({"st":1,"id":"CATEGORY_2","edt":"2024-03-29T10:00:00+01:00"},)"
                              R"({"st":1,"id":"CATEGORY_1","edt":"2024-03-30T22:00:00+01:00"}])";
    savedList = ReadSaved<TimerList>(grown);
    ASSERT_EQ(savedList.size(), 4u);
    // Reading alone keeps all four entries; starting the registry mends the list. Of the three
    // CATEGORY_1 entries the last one survives, and it is also the one with the latest end, 22:00
    // at +01:00, so 21:00 UTC.
    Restart();
    ASSERT_EQ(savedList.size(), 2u);
    EXPECT_EQ(savedList[0]->ID(), "CATEGORY_2");
    EXPECT_EQ(savedList[1]->EndDateTime(), DateTime::FromUtc(2024, 3, 30, 21, 0, 0));

    // CATEGORY_2 ended long ago and its owner never claimed this copy: it goes at the next check.
    Frames(1);
    ASSERT_EQ(savedList.size(), 1u);
    EXPECT_EQ(savedList[0]->ID(), "CATEGORY_1");
}

} // namespace
