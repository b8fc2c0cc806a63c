#pragma once

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/platform/Application.h"
#include "game/foundation/time/SntpMessage.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Network-corrected time: the clock every countdown of the game runs on.
//
// The device clock cannot be hurried by the player (it ignores changes of the system time), but it
// may simply be wrong. Once per start OnlineTime asks a network-time server and keeps the difference
// between the two; Now() is the device clock plus that difference. Rules of use:
//   - Init runs once, early in start-up, before the saved databases load; it blocks the main thread
//     for at most the query budget (3 s), name lookup included;
//   - without a network, or with no server configured, Now() is the device clock plus the difference
//     kept from the last start, and nothing is reported: the game simply goes on;
//   - all moments are UTC; the local offset only comes in when a moment is written as text, so a
//     daylight-saving change never moves a countdown.
// Main thread only.

namespace Zentavo::Common {

// Where the network time comes from. An empty host means no query at all.
struct NetworkTimeServer {
    static constexpr const char* DefaultHost = "pool.ntp.org";
    static constexpr std::chrono::milliseconds DefaultBudget{3000};

    std::string host = DefaultHost;
    std::uint16_t port = 123;
    // Everything the query may cost: name lookup, send and the wait for a reply.
    std::chrono::milliseconds budget = DefaultBudget;

    // The build's server unless ZENTAVO_NTP_HOST names another (set but empty: no query) and
    // ZENTAVO_NTP_PORT another port.
    static NetworkTimeServer FromEnvironment(const engine::EnvironmentLookup& environment);
};

// The process's network-corrected clock; see the banner above.
class OnlineTime {
public:
    // False until the first query attempt has ended, true afterwards whatever its outcome.
    static inline bool isFetched = false;

    static OnlineTime& Instance();

    // Starts from the difference the global variables hold (lastOnlineTimeDifference), then queries;
    // a fresh difference goes back into the global variables (not saved until their next save).
    void Init();
    // The same with the kept difference handed in, and keepDifference told of a fresh one.
    void Init(engine::TimeSpan heldDifference, std::function<void(engine::TimeSpan)> keepDifference = {});

    // The device clock plus the difference, in UTC.
    engine::DateTime Now() const;

    // One query; on success keeps the network time and the new difference, on failure changes nothing.
    void FetchOnlineTimeNow();
    // The server's time in UTC, or nullopt when there was no trustworthy answer within the budget.
    std::optional<engine::DateTime> GetNetworkTime() const;

    static std::uint32_t SwapEndianness(std::uint32_t x) { return SntpMessage::SwapEndianness(x); }

    engine::TimeSpan difference() const { return differenceValue; }
    // The network time of the last successful query, MinValue before one.
    engine::DateTime lastNetworkTime() const { return networkTime; }

    const NetworkTimeServer& server() const { return serverValue; }
    void SetServer(NetworkTimeServer server) { serverValue = std::move(server); }

    // Back to a fresh process: no difference, no query made, the server from the environment.
    void Reset();

private:
    OnlineTime();

    NetworkTimeServer serverValue;
    engine::DateTime networkTime;
    engine::TimeSpan differenceValue;
    std::function<void(engine::TimeSpan)> keepDifference;
};

} // namespace Zentavo::Common
