/*
 * Pins the random generator down to exact numbers, so that a seed gives the same game on any
 * machine. Seeds are checked against fixed raw draws first, then the floats, ints and points
 * derived from them, then the ends of each range. The shared Random is held against separate
 * RandomGenerator objects with the same seed, which shows that both follow one algorithm and don't
 * disturb each other. Tests that use the shared generator seed it themselves, since its state is
 * kept between tests. The last test covers seeding from the clock and from a launch seed.
 */
#include "engine/random/Random.h"

#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sequences worked out by hand from the published formulas (RandomGenerator.h), so a change to
// the algorithm, the seeding or the float conversion shows here on any machine.
struct SeedCase {
    int seed;
    std::vector<std::uint32_t> firstDraws;
};

class RandomSeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(RandomSeedTest, SeedGivesTheFixedSequence) {
    // The draws are compared in order from a fresh generator, so one wrong step also upsets those
    // after it.
    RandomGenerator generator(GetParam().seed);
    for (const std::uint32_t expected : GetParam().firstDraws) {
        EXPECT_EQ(generator.NextUInt(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSeedTest,
                         ::testing::Values(SeedCase{0, {0x714ac516u, 0x714ac336u, 0x215638c0u, 0x06621ce6u}},
                                           SeedCase{1, {0xdbfff5aau, 0x8be31b0au, 0xacd72a7au, 0x883af03au}},
                                           SeedCase{42, {0xf3001c1bu, 0xae3578fau, 0x6556926bu, 0x9c365c9bu}},
                                           SeedCase{-1, {0x0695a888u, 0x56897250u, 0x1235af23u, 0xb976fa78u}},
                                           SeedCase{INT_MIN,
                                                    {0x71cad516u, 0xf14ad326u, 0x21d638d0u, 0x86621ce6u}}),
                         [](const auto& info) {
                             // Widened before the sign is turned, because -INT_MIN doesn't fit in
                             // an int. A test name can't hold a minus sign, so INT_MIN becomes
                             // "SeedMinus2147483648".
                             const long long seed = info.param.seed;
                             return (seed < 0 ? "SeedMinus" : "Seed") +
                                    std::to_string(seed < 0 ? -seed : seed);
                         });

// Floats are compared with EXPECT_EQ, not with a tolerance, so a change in rounding alone fails
// the test.
TEST(RandomTest, DerivedValuesFollowTheFormulas) {
    // The first value can be traced from the seed table: seed 42 first draws 0xf3001c1b, its low
    // 23 bits are 0x1c1b = 7195, and 7195 / 8388607 gives 0.00085771.
    RandomGenerator values(42);
    for (const float expected :
         {0.0008577109547331929f, 0.41775447130203247f, 0.6763433814048767f, 0.42470115423202515f}) {
        EXPECT_EQ(values.value(), expected);
    }
    RandomGenerator floats(7);
    for (const float expected :
         {2.3531479835510254f, 5.129195213317871f, 5.428288459777832f, -0.02357196807861328f}) {
        EXPECT_EQ(floats.Range(-5.0f, 10.0f), expected);
    }
    RandomGenerator ints(7);
    for (const int expected : {53, 95, 54, 47}) {
        EXPECT_EQ(ints.Range(-3, 100), expected);
    }
    // The span from INT_MIN to INT_MAX is 4294967295, more than an int can hold, so it has to be
    // worked out in a wider or unsigned type.
    RandomGenerator wide(5);
    for (const int expected : {114584999, 934760953, 256724838}) {
        EXPECT_EQ(wide.Range(INT_MIN, INT_MAX), expected);
    }
    RandomGenerator circle(123);
    // A second point is taken as well, because it is right only if the first one used up the
    // expected number of draws.
    const Vector2 first = circle.insideUnitCircle();
    const Vector2 second = circle.insideUnitCircle();
    EXPECT_EQ(first.x, 0.19938766956329346f);
    EXPECT_EQ(first.y, 0.25126802921295166f);
    EXPECT_EQ(second.x, 0.4897578954696655f);
    EXPECT_EQ(second.y, -0.4527217745780945f);
}

TEST(RandomTest, SharedGeneratorMatchesAnObjectWithTheSameSeed) {
    Random::InitState(42);
    RandomGenerator local(42);
    // Eight draws in a row show that the two stay in step, not just that they start alike.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), local.Range(0, 1000));
    }
}

TEST(RandomTest, SeparateGeneratorLeavesTheSharedOneAsItWas) {
    Random::InitState(1234);
    Random::value();
    RandomGenerator other(99);
    for (int i = 0; i < 100; ++i) {
        other.value();
    }
    // Replays the shared generator's history: one value taken, then the next compared. The 100
    // draws from the other object must not have moved it.
    RandomGenerator expected(1234);
    expected.value();
    EXPECT_EQ(Random::value(), expected.value());
}

TEST(RandomTest, SavedSharedStateReplaysTheSameDraws) {
    Random::InitState(5);
    Random::value();
    // Saved after one draw, so the state has to hold the place in the sequence and not just the
    // seed.
    const RandomState saved = Random::state();
    const float a = Random::Range(-3.0f, 3.0f);
    const int b = Random::Range(10, 20);

    // Moves the shared generator well away, so the replay below can only come from the restored
    // state. The draws must be repeated in the same order and with the same ranges.
    Random::InitState(77);
    Random::value();
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(-3.0f, 3.0f), a);
    EXPECT_EQ(Random::Range(10, 20), b);
}

// States picked so the next draw has all 23 low bits clear (value 0) or set (value 1).
constexpr RandomState DrawsZero{0, 0, 0, 0};
// With the first three words zero, the xorshift step comes down to w ^ (w >> 19). Here 0x7FFFF0 >>
// 19 is 0xF, which fills the four empty low bits and gives 0x7FFFFF.
constexpr RandomState DrawsOne{0, 0, 0, 0x7FFFF0u};

struct FloatEdgeCase {
    RandomState state;
    float a;
    float b;
    float expected;
};

class RandomFloatEdgeTest : public ::testing::TestWithParam<FloatEdgeCase> {};

// A value of 0 must give exactly a and a value of 1 exactly b, with no rounding step past either
// end.
TEST_P(RandomFloatEdgeTest, EndsAreReachedExactly) {
    RandomGenerator generator(GetParam().state);
    EXPECT_EQ(generator.Range(GetParam().a, GetParam().b), GetParam().expected);
}

// Reversed bounds keep that meaning: from 10 to -2.5, a value of 0 gives 10 and a value of 1 gives
// -2.5. Equal bounds give that bound.
INSTANTIATE_TEST_SUITE_P(Edges, RandomFloatEdgeTest,
                         ::testing::Values(FloatEdgeCase{DrawsZero, 0.1f, 0.3f, 0.1f},
                                           FloatEdgeCase{DrawsOne, 0.1f, 0.3f, 0.3f},
                                           FloatEdgeCase{DrawsOne, 10.0f, -2.5f, -2.5f},
                                           FloatEdgeCase{DrawsZero, 10.0f, -2.5f, 10.0f},
                                           FloatEdgeCase{DrawsOne, 7.0f, 7.0f, 7.0f}));

// Callers must allow for 1 itself: scaling the value by a list's length of 4 and cutting it to an
// int can give 4, one past the last index.
TEST(RandomTest, ValueOfOneIsReachable) {
    RandomGenerator generator(DrawsOne);
    EXPECT_EQ(generator.value(), 1.0f);
}

// Both low and high may be drawn, so high is one less than b.
struct IntEdgeCase {
    int a;
    int b;
    int low;
    int high;
};

class RandomIntEdgeTest : public ::testing::TestWithParam<IntEdgeCase> {};

// Unlike the float form, the int form never returns its upper bound. ASSERT stops at the first
// stray draw instead of reporting up to 2000 of them.
TEST_P(RandomIntEdgeTest, StaysInsideAndLeavesTheTopOut) {
    RandomGenerator generator(3);
    for (int i = 0; i < 2000; ++i) {
        const int drawn = generator.Range(GetParam().a, GetParam().b);
        ASSERT_GE(drawn, GetParam().low);
        ASSERT_LE(drawn, GetParam().high);
    }
}

// A range of width one can only give its lower bound. The last two rows sit at the limits of int,
// where careless arithmetic would overflow.
INSTANTIATE_TEST_SUITE_P(Edges, RandomIntEdgeTest,
                         ::testing::Values(IntEdgeCase{0, 1, 0, 0}, IntEdgeCase{-2, 2, -2, 1},
                                           IntEdgeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
                                           IntEdgeCase{INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1}));

TEST(RandomTest, EmptyOrReversedIntRangeGivesTheFirstBoundAndDrawsNothing) {
    RandomGenerator generator(11);
    const RandomState before = generator.state();
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(9, -4), 9);
    // The state is untouched, so a call with an empty range doesn't shift the draws that follow
    // it.
    EXPECT_EQ(generator.state(), before);
}

TEST(RandomTest, FloatRangeNeverLeavesItsBounds) {
    RandomGenerator generator(8);
    for (int i = 0; i < 5000; ++i) {
        const float drawn = generator.Range(0.1f, 0.3f);
        ASSERT_GE(drawn, 0.1f);
        ASSERT_LE(drawn, 0.3f);
        // Large reversed bounds try the same rule where a rounding error would be huge in absolute
        // terms.
        const float reversed = generator.Range(1e30f, -1e30f);
        ASSERT_GE(reversed, -1e30f);
        ASSERT_LE(reversed, 1e30f);
    }
}

TEST(RandomTest, GeometricDrawsHaveTheirShapes) {
    RandomGenerator generator(21);
    for (int i = 0; i < 1000; ++i) {
        // Inside the circle and the sphere the limit of 1 holds without a tolerance; points on the
        // sphere and rotations are scaled to length 1, so they get a small one.
        ASSERT_LE(generator.insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_LE(generator.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(generator.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = generator.rotation();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
}

// A reseed from the clock follows the clock's local time; under a launch seed it follows the seed
// and the count of reseeds instead, whatever the time.
TEST(RandomTest, ReseedFromTheClockRepeatsUnderALaunchSeed) {
    // 08:00 UTC with an offset of two hours is 10:00 local time, the hour used for the expected
    // seed below. The override is declared after the clock, so it is destroyed first and never
    // outlives it.
    ManualClock clock(DateTime::FromUtc(2026, 3, 1, 8, 0, 0), TimeSpan::FromHours(2));
    ClockOverride fixed{clock};
    // One draw after each reseed stands for the seed that was used, so equal lists mean equal
    // seeds in the same order.
    const auto drawsAfterReseeds = [](int reseeds) {
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < reseeds; ++i) {
            Random::InitStateFromClock();
            draws.push_back(Random::Shared().NextUInt());
        }
        return draws;
    };

    // Removes any launch seed first; with one set, the clock's time would be ignored.
    Random::SetLaunchSeed(std::nullopt);
    Random::InitStateFromClock();
    const std::uint32_t atEight = Random::Shared().NextUInt();
    // Ticks are 64 bits wide, so only their low 32 bits become the seed.
    RandomGenerator localTime(
        static_cast<int>(static_cast<std::uint32_t>((DateTime::FromUtc(2026, 3, 1, 10, 0, 0)).Ticks())));
    EXPECT_EQ(atEight, localTime.NextUInt()) << "seeded from the local time's ticks";
    // A single tick changes those low bits, which is enough for another seed.
    clock.Advance(TimeSpan::FromTicks(1));
    Random::InitStateFromClock();
    EXPECT_NE(Random::Shared().NextUInt(), atEight);

    Random::SetLaunchSeed(5);
    EXPECT_EQ(Random::launchSeed(), std::optional<int>(5));
    const std::vector<std::uint32_t> first = drawsAfterReseeds(3);
    EXPECT_NE(first[0], first[1]) << "each reseed takes a new seed";
    EXPECT_NE(first[1], first[2]);
    clock.Advance(TimeSpan::FromHours(13.5));
    // Setting the launch seed again starts the count of reseeds anew. Without this the list would
    // hold the fourth to sixth reseeds and differ from the first three.
    Random::SetLaunchSeed(5);
    EXPECT_EQ(drawsAfterReseeds(3), first) << "another time, the same launch seed";
    Random::SetLaunchSeed(6);
    EXPECT_NE(drawsAfterReseeds(1)[0], first[0]);

    // The launch seed is shared state, so it is taken away again for the tests that follow.
    Random::SetLaunchSeed(std::nullopt);
    EXPECT_EQ(Random::launchSeed(), std::nullopt);
}

} // namespace
} // namespace engine
