/*
 * Gives the game its time as the device clock plus one stored difference, which a network query
 * over UDP refreshes. Init puts a previously held difference in place and then queries, so Now()
 * still has an offset to apply when no answer comes. The query returns an optional, and an empty
 * one leaves the stored difference alone. The server settings are read from the environment when
 * the single instance is first used, and again on Reset.
 */
#include "game/foundation/time/OnlineTime.h"

#include "engine/clock/Clock.h"
#include "engine/net/NameLookup.h"
#include "engine/net/UdpSocket.h"
#include "game/foundation/time/SntpMessage.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <charconv>

namespace Zentavo::Common {

NetworkTimeServer NetworkTimeServer::FromEnvironment(const engine::EnvironmentLookup& environment) {
    NetworkTimeServer server;
    if (!environment) {
        return server;
    }
    if (const auto host = environment("ZENTAVO_NTP_HOST")) {
        server.host = *host;
    }
    if (const auto port = environment("ZENTAVO_NTP_PORT")) {
        std::uint16_t value = 0;
        const char* end = port->data() + port->size();
        const auto [at, error] = std::from_chars(port->data(), end, value);
        // The whole text must be a number from 1 to 65535: "123x" stops before the end, "70000"
        // does not fit sixteen bits and "0" is refused, so each of them leaves the default port
        // 123.
        if (error == std::errc() && at == end && value != 0) {
            server.port = value;
        }
    }
    return server;
}

OnlineTime::OnlineTime()
    : serverValue(NetworkTimeServer::FromEnvironment(engine::Application::ProcessEnvironment())) {}

OnlineTime& OnlineTime::Instance() {
    static OnlineTime instance;
    return instance;
}

void OnlineTime::Init() {
    // The holder is looked up again when a difference comes in: assets may have been reloaded by then.
    Init(GlobalVariablesHolder_SO::Instance().LastOnlineTimeDifference(), [](engine::TimeSpan difference) {
        GlobalVariablesHolder_SO::Instance().SetLastOnlineTimeDifference(difference);
    });
}

void OnlineTime::Init(engine::TimeSpan heldDifference, std::function<void(engine::TimeSpan)> keep) {
    // Both values are stored before the query, which overwrites the difference and calls the
    // callback on success. Set afterwards, the held difference would replace the fresh one.
    keepDifference = std::move(keep);
    differenceValue = heldDifference;
    FetchOnlineTimeNow();
}

engine::DateTime OnlineTime::Now() const {
    return engine::Clock::NowUtc() + differenceValue;
}

void OnlineTime::FetchOnlineTimeNow() {
    if (const auto fetched = GetNetworkTime()) {
        networkTime = *fetched;
        // With the server at 12:00:00 and the device at 12:00:05 this is -5 s, which Now() then
        // adds to the device clock.
        differenceValue = networkTime - engine::Clock::NowUtc();
        if (keepDifference) {
            keepDifference(differenceValue);
        }
    }
    isFetched = true;
}

std::optional<engine::DateTime> OnlineTime::GetNetworkTime() const {
    if (serverValue.host.empty()) {
        return std::nullopt;
    }
    // One deadline covers lookup and replies together: a lookup that takes 2 s of the default 3 s
    // leaves 1 s for the answer.
    const auto deadline = engine::UdpSocket::Clock::now() + serverValue.budget;
    const auto lookup = engine::NameLookup::Resolve(serverValue.host, serverValue.port, deadline,
                                                    engine::AddressFamily::IPv4);
    if (!lookup.ok() || lookup.addresses.empty()) {
        return std::nullopt;
    }
    engine::UdpSocket socket;
    const auto request = SntpMessage::BuildRequest();
    if (!socket.Open(engine::AddressFamily::IPv4).ok() || !socket.Connect(lookup.addresses.front()).ok() ||
        !socket.Send(request).ok()) {
        return std::nullopt;
    }
    // A reply that is not to be trusted is dropped and the wait goes on, so a stray packet cannot
    // hide the real answer that may still come within the budget.
    SntpMessage::Buffer reply{};
    // The loop ends only on a failed receive or an accepted reply, so the deadline passed to
    // Receive is what bounds the wait.
    for (;;) {
        const auto got = socket.Receive(reply, deadline);
        if (!got.ok()) {
            return std::nullopt;
        }
        if (auto transmitted = SntpMessage::ReadTransmitTime(std::span(reply.data(), got.size))) {
            return transmitted;
        }
    }
}

void OnlineTime::Reset() {
    isFetched = false;
    serverValue = NetworkTimeServer::FromEnvironment(engine::Application::ProcessEnvironment());
    networkTime = engine::DateTime();
    differenceValue = engine::TimeSpan();
    keepDifference = nullptr;
}

} // namespace Zentavo::Common
