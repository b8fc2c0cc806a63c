/*
 * Checks that device time follows time since boot, so a player who changes the wall clock can't
 * move the game's time. A fake source feeds DeviceClock in the jump tests, while two tests read
 * the real system clock and the C library's time zone. The last test covers the process-wide
 * current clock, which an override swaps for a manual one and restores at the end of its scope.
 */
#include "engine/clock/Clock.h"
#include "engine/clock/DeviceClock.h"
#include "engine/clock/ManualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

// The operating system as a test wants it: a wall clock the "player" can set, a boot clock that
// only the test moves.
class FakeTimeSource final : public TimeSource {
public:
    DateTime wall = DateTime::FromUtc(2024, 6, 1, 12, 0);
    TimeSpan boot = TimeSpan::FromHours(3);
    TimeSpan offset = TimeSpan(0, 2, 0, 0);

    DateTime WallUtc() const override { return wall; }
    TimeSpan SinceBoot() const override { return boot; }
    // The moment passed in is ignored, so this source has no daylight saving.
    TimeSpan LocalOffsetAt(DateTime) const override { return offset; }

    // Real time moves both clocks together. A test that changes wall alone imitates a player
    // setting the clock.
    void Elapse(TimeSpan span) {
        wall += span;
        boot += span;
    }
};

struct WallJumpCase {
    TimeSpan elapsed;
    TimeSpan wallJump;
};

class DeviceClockJumpTest : public ::testing::TestWithParam<WallJumpCase> {};

TEST_P(DeviceClockJumpTest, OnlyTimeThatPassedMovesTheClock) {
    auto source = std::make_shared<FakeTimeSource>();
    const DeviceClock clock(source);
    const DateTime start = clock.NowUtc();
    EXPECT_EQ(start, source->wall);

    source->Elapse(GetParam().elapsed);
    // Only the wall moves here. With 10 seconds elapsed and a jump of one hour, the wall reads
    // 1:00:10 past start while the clock must read 0:00:10 past it.
    source->wall += GetParam().wallJump;
    EXPECT_EQ(clock.NowUtc(), start + GetParam().elapsed);
}

INSTANTIATE_TEST_SUITE_P(Jumps, DeviceClockJumpTest,
                         ::testing::Values(WallJumpCase{TimeSpan::FromSeconds(10), TimeSpan::FromHours(1)},
                                           WallJumpCase{TimeSpan::FromSeconds(10), -TimeSpan::FromDays(3)},
                                           WallJumpCase{TimeSpan::FromMinutes(15), TimeSpan()},
                                           WallJumpCase{TimeSpan(), TimeSpan::FromDays(365)}));

TEST(DeviceClockTest, LocalOffsetComesFromTheSource) {
    auto source = std::make_shared<FakeTimeSource>();
    const DeviceClock clock(source);
    EXPECT_EQ(clock.LocalOffsetNow(), TimeSpan(0, 2, 0, 0));
}

TEST(DeviceClockTest, SystemClockStartsAtTheWallTime) {
    const auto before = DateTime::FromTimePoint(std::chrono::system_clock::now());
    const DeviceClock clock;
    const auto now = clock.NowUtc();
    const auto after = DateTime::FromTimePoint(std::chrono::system_clock::now());
    // The boot clock and the wall clock tick at their own pace; they agree to well within a second.
    EXPECT_GE(now, before - TimeSpan::FromSeconds(1));
    EXPECT_LE(now, after + TimeSpan::FromSeconds(1));
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
public:
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned. tzset makes the C library read the new TZ.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            previous = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty means TZ was not set at all, which the destructor restores with unsetenv rather than
    // with an empty value.
    std::optional<std::string> previous;
};

TEST(SystemTimeSourceTest, LocalOffsetFollowsDaylightSaving) {
    // POSIX counts zone hours west of Greenwich as positive, so EST5 is UTC-5. Daylight time runs
    // from the second Sunday of March to the first Sunday of November, which puts July at UTC-4.
    const ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    const SystemTimeSource source;
    EXPECT_EQ(source.LocalOffsetAt(DateTime::FromUtc(2024, 1, 15, 12)), -TimeSpan(0, 5, 0, 0));
    EXPECT_EQ(source.LocalOffsetAt(DateTime::FromUtc(2024, 7, 15, 12)), -TimeSpan(0, 4, 0, 0));
}

TEST(ClockTest, OverrideReplacesTheCurrentClockWhileItLives) {
    const IClock* device = &Clock::Current();
    ManualClock manual(DateTime::FromUtc(2030, 5, 6), TimeSpan(0, 1, 0, 0));
    {
        const ClockOverride outer(manual);
        EXPECT_EQ(Clock::NowUtc(), DateTime::FromUtc(2030, 5, 6));
        manual.Advance(TimeSpan::FromSeconds(900));
        EXPECT_EQ(Clock::NowUtc(), DateTime::FromUtc(2030, 5, 6, 0, 15));
        EXPECT_EQ(Clock::LocalOffsetNow(), TimeSpan(0, 1, 0, 0));
        {
            const ManualClock other(DateTime::FromUtc(2040, 1, 1));
            // Declared after the clock it points to, so it is destroyed first and the outer
            // override is current again before other goes away.
            const ClockOverride inner(other);
            EXPECT_EQ(Clock::NowUtc(), DateTime::FromUtc(2040, 1, 1));
        }
        EXPECT_EQ(&Clock::Current(), &manual);
    }
    EXPECT_EQ(&Clock::Current(), device);
}

} // namespace
} // namespace engine
