/*
 * Exercises datagram sockets, numeric address parsing and name lookup against real sockets on the
 * loopback interface. BoundLoopback supplies sockets on ports picked by the system, and EchoServer
 * puts one behind a thread so that the blocking Exchange call has a peer inside the same process.
 * The parameterized tests run once per address family and skip where that family has no usable
 * loopback. Timing checks pair a lower bound, which catches an early return, with an upper bound
 * that leaves several hundred milliseconds for a busy machine.
 */
#include "engine/net/NameLookup.h"
#include "engine/net/UdpSocket.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using engine::AddressFamily;
using engine::Endpoint;
using engine::NameLookup;
using engine::NetStatus;
using engine::UdpSocket;
using Clock = std::chrono::steady_clock;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A socket of the test's own on a loopback port chosen by the system.
UdpSocket BoundLoopback(AddressFamily family) {
    UdpSocket socket;
    // Port 0 lets the system pick a free port. Bind is reached only when Open succeeded.
    if (!socket.Open(family).ok() || !socket.Bind(Endpoint::Loopback(family, 0)).ok()) {
        // Failure comes back as a socket that was never opened, so callers must check isOpen()
        // before using the result.
        return UdpSocket();
    }
    return socket;
}

// Answers `replies` datagrams with the same bytes, from a thread, so blocking calls can run against it.
class EchoServer {
public:
    // The thread captures this, so it starts in the constructor body, when socket and worker
    // already exist and endpoint has been filled in. The answer flag is captured by value because
    // the parameter is gone once the constructor returns.
    explicit EchoServer(AddressFamily family, bool answer = true) : socket(BoundLoopback(family)) {
        if (socket.isOpen()) {
            endpoint = socket.LocalEndpoint();
            worker = std::thread([this, answer] { Serve(answer); });
        }
    }
    // Joining comes first because destroying a joinable std::thread ends the program. The wait is
    // bounded by the two second receive in Serve; when the socket never opened there is no thread
    // to join.
    ~EchoServer() {
        if (worker.joinable()) {
            worker.join();
        }
    }
    bool running() const { return socket.isOpen(); }

    // Written before the worker starts and not changed afterwards. It keeps its default value when
    // the socket could not be opened.
    Endpoint endpoint;

private:
    // Handles a single datagram and returns, so one server is good for one exchange. With answer
    // false the datagram is taken and dropped while the port stays open, so the sender meets
    // silence instead of a refusal.
    void Serve(bool answer) {
        std::array<std::uint8_t, 2048> buffer{};
        const auto got = socket.Receive(buffer, 2s);
        if (got.ok() && answer) {
            // Sends back the got.size bytes received, not the whole 2048 byte buffer.
            socket.SendTo(got.from, std::span(buffer.data(), got.size));
        }
    }

    UdpSocket socket;
    std::thread worker;
};

class UdpRoundTrip : public ::testing::TestWithParam<AddressFamily> {};

// Needs no thread: a datagram sent to a bound loopback socket waits in its receive queue until
// Receive asks for it.
TEST_P(UdpRoundTrip, DatagramGoesThereAndBack) {
    UdpSocket echo = BoundLoopback(GetParam());
    if (!echo.isOpen()) {
        GTEST_SKIP() << "no loopback for this address family here";
    }
    UdpSocket client = BoundLoopback(GetParam());
    ASSERT_TRUE(client.isOpen());
    const Endpoint echoAt = echo.LocalEndpoint();
    // LocalEndpoint must report the port the system assigned, not the 0 passed to Bind.
    ASSERT_NE(echoAt.port(), 0);

    std::vector<std::uint8_t> request(48, 0);
    // Distinct first and last bytes make a shifted or shortened copy show up in the final
    // comparison.
    request[0] = 0x1b;
    request[47] = 0xee;
    ASSERT_TRUE(client.SendTo(echoAt, request).ok());

    std::array<std::uint8_t, 64> buffer{};
    const auto atEcho = echo.Receive(buffer, 1s);
    ASSERT_TRUE(atEcho.ok()) << atEcho.error;
    EXPECT_EQ(atEcho.from, client.LocalEndpoint());
    ASSERT_TRUE(echo.SendTo(atEcho.from, std::span(buffer.data(), atEcho.size)).ok());

    std::array<std::uint8_t, 64> reply{};
    const auto back = client.Receive(reply, 1s);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.from, echoAt);
    // The 48 byte reply fits the 64 byte buffer, so nothing may be reported as cut off.
    EXPECT_FALSE(back.truncated);
    EXPECT_EQ(std::vector<std::uint8_t>(reply.begin(), reply.begin() + back.size), request);
}

TEST_P(UdpRoundTrip, ExchangeResolvesSendsAndTakesOneReply) {
    EchoServer echo(GetParam());
    if (!echo.running()) {
        GTEST_SKIP() << "no loopback for this address family here";
    }
    const auto request = Bytes("what time is it");
    std::array<std::uint8_t, 48> reply{};
    // The host goes in as text, so the printed form of the address has to lead back to the same
    // endpoint, for IPv6 as well as IPv4.
    const auto result =
        UdpSocket::Exchange(echo.endpoint.host(), echo.endpoint.port(), request, reply, 3000ms);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.from, echo.endpoint);
    EXPECT_EQ(std::string(reply.begin(), reply.begin() + result.size), "what time is it");
}

INSTANTIATE_TEST_SUITE_P(Families, UdpRoundTrip, ::testing::Values(AddressFamily::IPv4, AddressFamily::IPv6),
                         [](const auto& info) {
                             return info.param == AddressFamily::IPv4 ? "IPv4" : "IPv6";
                         });

TEST(UdpSocket, ReceiveEndsAtItsDeadline) {
    UdpSocket socket = BoundLoopback(AddressFamily::IPv4);
    ASSERT_TRUE(socket.isOpen());
    std::array<std::uint8_t, 16> buffer{};
    // Zero must act as a poll that returns at once. With 150 ms the call has to take at least 150
    // and less than 650 ms.
    for (const auto timeout : {0ms, 150ms}) {
        const auto start = Clock::now();
        const auto result = socket.Receive(buffer, timeout);
        const auto elapsed = Clock::now() - start;
        EXPECT_EQ(result.status, NetStatus::TimedOut);
        EXPECT_FALSE(result.error.empty());
        EXPECT_GE(elapsed, timeout);
        EXPECT_LT(elapsed, timeout + 500ms);
    }
}

TEST(UdpSocket, LongDatagramIsMarkedTruncated) {
    UdpSocket receiver = BoundLoopback(AddressFamily::IPv4);
    UdpSocket sender = BoundLoopback(AddressFamily::IPv4);
    ASSERT_TRUE(receiver.isOpen() && sender.isOpen());
    ASSERT_TRUE(sender.SendTo(receiver.LocalEndpoint(), Bytes("0123456789")).ok());
    std::array<std::uint8_t, 4> small{};
    const auto result = receiver.Receive(small, 1s);
    // Truncation still counts as success: four of the ten bytes arrive and the flag tells the
    // caller that the rest did not fit.
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.truncated);
    EXPECT_EQ(std::string(small.begin(), small.end()), "0123");
}

TEST(UdpSocket, ExchangeWithNobodyListeningEndsEarlyAsRefused) {
    std::uint16_t closedPort = 0;
    {
        // Borrows a port number from the system. The test relies on the probe giving the port up
        // at the end of this block, so that nobody listens there during the exchange.
        UdpSocket probe = BoundLoopback(AddressFamily::IPv4);
        closedPort = probe.LocalEndpoint().port();
    }
    std::array<std::uint8_t, 48> reply{};
    const auto start = Clock::now();
    const auto result = UdpSocket::Exchange("127.0.0.1", closedPort, Bytes("hello"), reply, 2000ms);
    EXPECT_EQ(result.status, NetStatus::Refused) << result.error;
    // Half the 2000 ms budget: a refusal must end the wait as soon as it is known instead of being
    // found at the timeout.
    EXPECT_LT(Clock::now() - start, 1000ms);
}

TEST(UdpSocket, ExchangeWithASilentPeerTimesOutWithinTheBudget) {
    // The server holds the port open and reads the request without replying, so the timeout is the
    // one way for this exchange to end.
    EchoServer silent(AddressFamily::IPv4, false);
    ASSERT_TRUE(silent.running());
    std::array<std::uint8_t, 48> reply{};
    const auto start = Clock::now();
    const auto result =
        UdpSocket::Exchange("127.0.0.1", silent.endpoint.port(), Bytes("hello"), reply, 200ms);
    const auto elapsed = Clock::now() - start;
    EXPECT_EQ(result.status, NetStatus::TimedOut);
    EXPECT_GE(elapsed, 200ms);
    EXPECT_LT(elapsed, 700ms);
}

TEST(UdpSocket, MisuseIsReportedNotThrown) {
    UdpSocket closed;
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_EQ(closed.Receive(buffer, 10ms).status, NetStatus::InvalidArgument);
    EXPECT_EQ(closed.Send(Bytes("x")).status, NetStatus::InvalidArgument);
    EXPECT_EQ(closed.SendTo(Endpoint::Loopback(AddressFamily::IPv4, 9), Bytes("x")).status,
              NetStatus::InvalidArgument);
    // Any is no concrete family, so a socket cannot be opened with it.
    EXPECT_EQ(UdpSocket().Open(AddressFamily::Any).status, NetStatus::InvalidArgument);

    UdpSocket v4;
    ASSERT_TRUE(v4.Open(AddressFamily::IPv4).ok());
    // The address is valid but belongs to the other family than the one the socket was opened
    // with.
    EXPECT_EQ(v4.SendTo(Endpoint::Loopback(AddressFamily::IPv6, 9), Bytes("x")).status,
              NetStatus::InvalidArgument);
    EXPECT_EQ(v4.SendTo(Endpoint(), Bytes("x")).status, NetStatus::InvalidArgument);
    EXPECT_EQ(UdpSocket::Exchange("", 123, Bytes("x"), buffer, 100ms).status, NetStatus::InvalidArgument);
}

TEST(Endpoint, ParsesNumericAddressesOnly) {
    struct Case {
        const char* text;
        bool valid;
        // Compared only when parsing succeeds, so its value has no effect in the rows marked
        // invalid. An IPv6 address is printed in brackets to set the port apart, yet the bracketed
        // form is not accepted as input.
        const char* shown;
    };
    const Case cases[] = {
        {"127.0.0.1", true, "127.0.0.1:123"},
        {"::1", true, "[::1]:123"},
        {"10.1.2.3", true, "10.1.2.3:123"},
        {"localhost", false, ""},
        {"256.0.0.1", false, ""},
        {"", false, ""},
        {"1.2.3", false, ""},
        {"[::1]", false, ""},
    };
    for (const Case& c : cases) {
        const auto endpoint = Endpoint::Parse(c.text, 123);
        EXPECT_EQ(endpoint.has_value(), c.valid) << c.text;
        if (endpoint) {
            EXPECT_EQ(endpoint->ToString(), c.shown);
            EXPECT_EQ(endpoint->port(), 123);
        }
    }
}

TEST(NameLookup, NumericAndLocalNamesResolve) {
    // The deadline passed a second ago, yet a numeric address must still succeed because it needs
    // no lookup that could wait.
    const auto numeric = NameLookup::Resolve("127.0.0.1", 123, Clock::now() - 1s);
    ASSERT_TRUE(numeric.ok()) << numeric.error;
    EXPECT_EQ(numeric.addresses.front(), *Endpoint::Parse("127.0.0.1", 123));

    // Restricted to IPv4 because localhost may also resolve to ::1, which could then come first in
    // the list.
    const auto local = NameLookup::Resolve("localhost", 123, 2000ms, AddressFamily::IPv4);
    ASSERT_TRUE(local.ok()) << local.error;
    EXPECT_EQ(local.addresses.front().host(), "127.0.0.1");
    EXPECT_EQ(local.addresses.front().port(), 123);

    EXPECT_EQ(NameLookup::Resolve("", 123, 100ms).status, NetStatus::InvalidArgument);
}

TEST(NameLookup, NeverWaitsPastTheDeadline) {
    // With a deadline already gone a name is not even looked up.
    const auto late = NameLookup::Resolve("time.example.invalid", 123, Clock::now() - 1ms);
    EXPECT_EQ(late.status, NetStatus::TimedOut);

    // Whether the resolver answers "no such name" or hangs, the caller is back by the deadline.
    const auto start = Clock::now();
    // Names under .invalid are reserved and never exist, so no address can come back whichever way
    // the lookup ends.
    const auto result = NameLookup::Resolve("time.example.invalid", 123, 300ms);
    EXPECT_LT(Clock::now() - start, 800ms);
    EXPECT_TRUE(result.status == NetStatus::LookupFailed || result.status == NetStatus::TimedOut)
        << engine::ToString(result.status);
    EXPECT_TRUE(result.addresses.empty());
}

} // namespace
