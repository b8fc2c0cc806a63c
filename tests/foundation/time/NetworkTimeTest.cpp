/*
 * Checks how the game gets its network time, from the bytes of a single time message up to the
 * corrected clock. Helpers build server replies by hand, first for the message reader alone and
 * then for a small UDP server on the loopback address that the start-up query really talks to. A
 * usable answer sets the difference between server and device and hands it to whoever keeps it;
 * otherwise the difference kept earlier stays in force. OnlineTime is one global object, so it is
 * reset around these tests. The device clock stands still unless a test moves it, which makes the
 * differences exact.
 */
#include "engine/clock/Clock.h"
#include "engine/clock/DeviceClock.h"
#include "engine/clock/ManualClock.h"
#include "engine/log/LogCapture.h"
#include "engine/net/UdpSocket.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/foundation/time/SntpMessage.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using engine::DateTime;
using engine::TimeSpan;
using Zentavo::Common::NetworkTimeServer;
using Zentavo::Common::OnlineTime;
using Zentavo::Common::SntpMessage;

namespace {

using Packet = std::vector<std::uint8_t>;

constexpr std::uint8_t ServerHeader = 0x24; // leap 0, version 4, server mode

// Writes the highest byte first, the order used on the network: 0x11223344 becomes 11 22 33 44.
// The packet must already reach at least four bytes past the offset.
void PutField(Packet& packet, std::size_t offset, std::uint32_t value) {
    packet[offset] = static_cast<std::uint8_t>(value >> 24);
    packet[offset + 1] = static_cast<std::uint8_t>(value >> 16);
    packet[offset + 2] = static_cast<std::uint8_t>(value >> 8);
    packet[offset + 3] = static_cast<std::uint8_t>(value);
}

Packet RawReply(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t header = ServerHeader,
                std::uint8_t stratum = 2) {
    Packet packet(SntpMessage::Size, 0);
    packet[0] = header;
    packet[1] = stratum;
    // The transmit time sits in bytes 40 to 47, whole seconds first and then the fraction in units
    // of 1/2^32 s. The other fields stay zero.
    PutField(packet, 40, seconds);
    PutField(packet, 44, fraction);
    return packet;
}

// A server reply carrying `moment` (to the millisecond) as its transmit time.
Packet ReplyAt(DateTime moment, std::uint8_t header = ServerHeader, std::uint8_t stratum = 2) {
    // Time messages count from 1900, so the moment must not lie before that; a negative count
    // would turn into a huge one in the unsigned casts below.
    const std::int64_t sinceEpoch = (moment - DateTime::FromUtc(1900, 1, 1)).Ticks();
    const auto seconds = static_cast<std::uint64_t>(sinceEpoch / TimeSpan::TicksPerSecond);
    const auto milliseconds = static_cast<std::uint64_t>(sinceEpoch % TimeSpan::TicksPerSecond) /
                              static_cast<std::uint64_t>(TimeSpan::TicksPerMillisecond);
    // Round the fraction up so that cutting it back to milliseconds gives the same milliseconds.
    const std::uint64_t fraction = ((milliseconds << 32) + 999) / 1000;
    // For 1 ms the fraction is 4294968. Cut down instead of rounded up it would be 4294967, which
    // reads back as 0 ms. The cast of the seconds keeps the low 32 bits, as the message field
    // does.
    return RawReply(static_cast<std::uint32_t>(seconds), static_cast<std::uint32_t>(fraction), header,
                    stratum);
}

TEST(SntpMessageTest, RequestIsTheClientHeaderAndZeros) {
    const auto request = SntpMessage::BuildRequest();
    // 0x1B is leap 0, version 3 and mode 3, the client mode.
    EXPECT_EQ(request[0], 0x1B);
    for (std::size_t i = 1; i < request.size(); ++i) {
        EXPECT_EQ(request[i], 0) << "byte " << i;
    }
}

TEST(SntpMessageTest, RepliesAreReadOnlyWhenTheyComeFromASynchronisedServer) {
    const DateTime early2024 = DateTime::FromUtc(2024, 1, 1);
    struct Case {
        std::string name;
        Packet reply;
        std::optional<DateTime> expected;
    };
    Packet shortReply = ReplyAt(early2024);
    // One byte less than a full message cuts into the fraction at its end, so the transmit time
    // can no longer be read whole.
    shortReply.pop_back();
    Packet longReply = ReplyAt(early2024);
    longReply.resize(68, 0xAB);
    // The 32-bit seconds wrap in 2036. A count of 0x80000000 or 0xFFFFFFFF is still taken from
    // 1900, while a small one such as 16 is taken from the wrap at 06:28:16, giving 06:28:32. The
    // header bytes differ in mode (0x1B client, 0x25 broadcast) or in the leap bits (0xE4 has both
    // set).
    const std::vector<Case> cases = {
        {"a plain server reply", ReplyAt(early2024), early2024},
        {"extension fields after the header", longReply, early2024},
        {"half a second of fraction", RawReply(0x80000000u, 0x80000000u),
         DateTime::FromUtc(1968, 1, 20, 3, 14, 8, 500)},
        {"seconds past the 2036 wrap", RawReply(16, 0), DateTime::FromUtc(2036, 2, 7, 6, 28, 32)},
        {"the last second before the wrap", RawReply(0xFFFFFFFFu, 0),
         DateTime::FromUtc(2036, 2, 7, 6, 28, 15)},
        {"one byte short", shortReply, std::nullopt},
        {"empty", Packet{}, std::nullopt},
        {"our own request echoed (client mode)", ReplyAt(early2024, 0x1B), std::nullopt},
        {"broadcast mode", ReplyAt(early2024, 0x25), std::nullopt},
        {"kiss of death (stratum 0)", ReplyAt(early2024, ServerHeader, 0), std::nullopt},
        {"stratum 16 (unsynchronised)", ReplyAt(early2024, ServerHeader, 16), std::nullopt},
        {"alarm leap indicator", ReplyAt(early2024, 0xE4), std::nullopt},
        {"no transmit time", RawReply(0, 0), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SntpMessage::ReadTransmitTime(c.reply), c.expected);
    }
}

TEST(SntpMessageTest, SwapEndiannessReversesTheBytes) {
    EXPECT_EQ(OnlineTime::SwapEndianness(0x11223344u), 0x44332211u);
    // Swapping twice must give the first value back, so the same function serves both directions.
    EXPECT_EQ(OnlineTime::SwapEndianness(OnlineTime::SwapEndianness(0xDEADBEEFu)), 0xDEADBEEFu);
}

TEST(NetworkTimeServerTest, TheEnvironmentChoosesTheServer) {
    struct Case {
        std::string name;
        std::map<std::string, std::string> environment;
        std::string host;
        std::uint16_t port;
    };
    const std::vector<Case> cases = {
        {"nothing set", {}, NetworkTimeServer::DefaultHost, 123},
        {"set but empty turns the query off", {{"ZENTAVO_NTP_HOST", ""}}, "", 123},
        {"another host and port",
         {{"ZENTAVO_NTP_HOST", "127.0.0.1"}, {"ZENTAVO_NTP_PORT", "12345"}},
         "127.0.0.1",
         12345},
        {"a port that is not a number", {{"ZENTAVO_NTP_PORT", "12x"}}, NetworkTimeServer::DefaultHost, 123},
        {"port zero", {{"ZENTAVO_NTP_PORT", "0"}}, NetworkTimeServer::DefaultHost, 123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup is passed in as a function, so the test does not touch the real environment
        // of the process. A name missing from the map gives nullopt, which is how an unset
        // variable looks.
        const auto server =
            NetworkTimeServer::FromEnvironment([&](std::string_view name) -> std::optional<std::string> {
                const auto found = c.environment.find(std::string(name));
                return found == c.environment.end() ? std::nullopt : std::optional(found->second);
            });
        EXPECT_EQ(server.host, c.host);
        // A port has to be a number as a whole and not zero: "12x" is not cut to 12, and both bad
        // values fall back to 123.
        EXPECT_EQ(server.port, c.port);
        EXPECT_EQ(server.budget, 3000ms);
    }
}

// A time server of the test's own on a loopback port: records the request, then sends its replies.
class FakeTimeServer {
public:
    // Port 0 lets the system pick a free one, so tests can run side by side. A fatal assertion
    // cannot be used in a constructor, hence ADD_FAILURE and an early return that leaves the port
    // at 0 and no thread running.
    explicit FakeTimeServer(std::vector<Packet> replies) {
        const bool ready = socket.Open(engine::AddressFamily::IPv4).ok() &&
                           socket.Bind(engine::Endpoint::Loopback(engine::AddressFamily::IPv4, 0)).ok();
        if (!ready) {
            ADD_FAILURE() << "cannot open a loopback socket";
            return;
        }
        // The number is known only after binding, and it is stored before the thread starts.
        port = socket.LocalEndpoint().port();
        worker = std::thread([this, replies = std::move(replies)] {
            std::array<std::uint8_t, 512> buffer{};
            // The wait is limited so that the thread ends even if no query comes; otherwise the
            // join in the destructor would hang. Five seconds is longer than any query budget used
            // here.
            const auto got = socket.Receive(buffer, 5s);
            if (!got.ok()) {
                return;
            }
            // The request is kept before a reply goes out, so it is already recorded when the
            // client gets its answer.
            request.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got.size));
            // All replies go out in order for the one request. With an empty list the server takes
            // the request and stays silent.
            for (const auto& reply : replies) {
                socket.SendTo(got.from, reply);
            }
        });
    }
    ~FakeTimeServer() {
        // Destroying a thread that is still joinable ends the program, and the thread uses this
        // object's socket. It is not joinable when the socket could not be opened.
        if (worker.joinable()) {
            worker.join();
        }
    }

    std::uint16_t port = 0;
    Packet request; // read after the query has ended

private:
    engine::UdpSocket socket;
    std::thread worker;
};

class OnlineTimeTest : public ::testing::Test {
protected:
    void SetUp() override { OnlineTime::Instance().Reset(); }
    void TearDown() override { OnlineTime::Instance().Reset(); }

    // Runs the start-up query against a loopback server, the holder starting at heldDifference.
    void InitAgainst(std::uint16_t port, std::chrono::milliseconds budget = 3000ms) {
        OnlineTime::Instance().SetServer({"127.0.0.1", port, budget});
        // The callback stands for the place where the game keeps the difference: it is called with
        // the new value, so heldDifference shows whether an answer was accepted.
        OnlineTime::Instance().Init(heldDifference, [this](TimeSpan kept) { heldDifference = kept; });
    }

    const DateTime deviceNow = DateTime::FromUtc(2024, 5, 1, 12, 0, 0);
    // This clock does not run during the query, so the time the packets take does not enter the
    // difference and the checks can ask for equality.
    engine::ManualClock clock{deviceNow};
    engine::ClockOverride useClock{clock};
    TimeSpan heldDifference = TimeSpan::FromMinutes(5);
};

TEST_F(OnlineTimeTest, AServerAnswerSetsTheDifferenceAndTheHolder) {
    // The 250 ms check that the fraction survives the whole way to the difference, not just the
    // seconds.
    const DateTime serverNow = deviceNow + TimeSpan(0, 1, 0, 0, 250);
    FakeTimeServer server({ReplyAt(serverNow)});
    InitAgainst(server.port);

    EXPECT_TRUE(OnlineTime::isFetched);
    EXPECT_EQ(OnlineTime::Instance().difference(), TimeSpan(0, 1, 0, 0, 250));
    EXPECT_EQ(heldDifference, TimeSpan(0, 1, 0, 0, 250));
    EXPECT_EQ(OnlineTime::Instance().lastNetworkTime(), serverNow);
    EXPECT_EQ(OnlineTime::Instance().Now(), serverNow);
    // The server is asked only once. From then on Now() is the device clock plus the difference,
    // so it moves on with the device clock.
    clock.Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(OnlineTime::Instance().Now(), serverNow + TimeSpan::FromSeconds(10));

    const auto expectedRequest = SntpMessage::BuildRequest();
    EXPECT_EQ(server.request, Packet(expectedRequest.begin(), expectedRequest.end()));
}

TEST_F(OnlineTimeTest, UntrustedRepliesAreIgnoredAndTheRealAnswerStillCounts) {
    const DateTime serverNow = deviceNow + TimeSpan::FromHours(2);
    Packet shortReply = ReplyAt(serverNow);
    shortReply.resize(20);
    const std::vector<std::pair<std::string, Packet>> untrusted = {
        {"short", shortReply},
        {"client mode", ReplyAt(serverNow, 0x1B)},
        {"zero transmit time", RawReply(0, 0)},
        {"kiss of death", ReplyAt(serverNow, ServerHeader, 0)},
    };
    for (const auto& [name, bad] : untrusted) {
        SCOPED_TRACE(name);
        {
            SCOPED_TRACE("alone");
            // The round before ended with an accepted answer, which left two hours in both
            // OnlineTime and heldDifference. Both are put back so that the five minutes below mean
            // that nothing was accepted.
            OnlineTime::Instance().Reset();
            heldDifference = TimeSpan::FromMinutes(5);
            FakeTimeServer server({bad});
            // A refused reply does not end the query, so this case waits out its whole budget.
            // With 300 ms the four cases take about 1.2 s instead of 12 s.
            InitAgainst(server.port, 300ms);
            // isFetched says that the query is over, not that it succeeded.
            EXPECT_TRUE(OnlineTime::isFetched);
            EXPECT_EQ(OnlineTime::Instance().difference(), TimeSpan::FromMinutes(5));
            EXPECT_EQ(heldDifference, TimeSpan::FromMinutes(5));
            EXPECT_EQ(OnlineTime::Instance().Now(), deviceNow + TimeSpan::FromMinutes(5));
        }
        {
            SCOPED_TRACE("followed by a real answer");
            OnlineTime::Instance().Reset();
            // Both packets answer the same request, so the query has to keep listening after the
            // bad one.
            FakeTimeServer server({bad, ReplyAt(serverNow)});
            InitAgainst(server.port);
            EXPECT_EQ(OnlineTime::Instance().difference(), TimeSpan::FromHours(2));
        }
    }
}

TEST_F(OnlineTimeTest, AServerThatNeverAnswersCostsAtMostTheBudgetAndStaysSilent) {
    engine::LogCapture log;
    FakeTimeServer server({});
    // Real time is measured with the steady clock, since the game's own clock stands still here.
    // The limit below leaves 300 ms on top of the 3000 ms budget for scheduling.
    const auto started = std::chrono::steady_clock::now();
    InitAgainst(server.port);
    const auto spent = std::chrono::steady_clock::now() - started;

    EXPECT_LE(spent, 3300ms);
    EXPECT_TRUE(OnlineTime::isFetched);
    EXPECT_EQ(OnlineTime::Instance().difference(), TimeSpan::FromMinutes(5));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(OnlineTimeTest, TheGlobalVariablesKeepTheDifferenceBetweenStarts) {
    auto& globals = Zentavo::Common::GlobalVariablesHolder_SO::Instance();
    globals.SetLastOnlineTimeDifference(TimeSpan::FromMinutes(7));
    OnlineTime::Instance().SetServer({"", 123, 3000ms});
    // Called without arguments, Init starts from the difference in the global variables and stores
    // a new one there.
    OnlineTime::Instance().Init();
    EXPECT_EQ(OnlineTime::Instance().Now(), deviceNow + TimeSpan::FromMinutes(7));

    FakeTimeServer server({ReplyAt(deviceNow + TimeSpan::FromHours(1))});
    OnlineTime::Instance().SetServer({"127.0.0.1", server.port, 3000ms});
    // Init runs a second time without a reset, and the hour from the server replaces the seven
    // minutes.
    OnlineTime::Instance().Init();
    EXPECT_EQ(globals.LastOnlineTimeDifference(), TimeSpan::FromHours(1));
    // The global variables outlive this test, so the difference is set to zero for the tests after
    // it.
    globals.SetLastOnlineTimeDifference(TimeSpan());
}

TEST_F(OnlineTimeTest, NoServerAtAColdStartMeansTheDeviceClock) {
    heldDifference = TimeSpan();
    OnlineTime::Instance().SetServer({"", 123, 3000ms});
    OnlineTime::Instance().Init(heldDifference);
    // Even without any answer the start-up counts as finished, and a zero difference leaves the
    // device time as it is.
    EXPECT_TRUE(OnlineTime::isFetched);
    EXPECT_EQ(OnlineTime::Instance().Now(), deviceNow);
}

// The operating system's clocks, set by hand: the wall clock the player can move, and the boot clock.
class HandSetTimeSource final : public engine::TimeSource {
public:
    DateTime WallUtc() const override { return wall; }
    TimeSpan SinceBoot() const override { return boot; }
    TimeSpan LocalOffsetAt(DateTime) const override { return TimeSpan::FromHours(1); }

    // The two values are independent, so a test can move one and leave the other, as happens when
    // a player changes the system time.
    DateTime wall = DateTime::FromUtc(2024, 5, 1, 12, 0, 0);
    TimeSpan boot = TimeSpan::FromHours(3);
};

TEST(OnlineTimeDeviceClockTest, MovingTheSystemClockDoesNotMoveNow) {
    // This test uses no fixture because it installs its own clock, so it has to clear OnlineTime
    // itself.
    OnlineTime::Instance().Reset();
    auto source = std::make_shared<HandSetTimeSource>();
    const engine::DeviceClock deviceClock(source);
    const engine::ClockOverride useClock(deviceClock);
    const DateTime before = OnlineTime::Instance().Now();

    // An hour on the wall clock changes nothing, while 30 s on the boot clock move Now() by
    // exactly 30 s. The device clock therefore goes forward by the time since boot, and setting
    // the system time cannot shorten a countdown.
    source->wall += TimeSpan::FromHours(1);
    EXPECT_EQ(OnlineTime::Instance().Now(), before);

    source->boot += TimeSpan::FromSeconds(30);
    EXPECT_EQ(OnlineTime::Instance().Now(), before + TimeSpan::FromSeconds(30));
}

} // namespace
