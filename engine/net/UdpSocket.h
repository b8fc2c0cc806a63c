#pragma once

#include "engine/net/Endpoint.h"
#include "engine/net/NameLookup.h"
#include "engine/net/NetStatus.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Networking: UDP sockets and name lookups that never block past a deadline and never throw.
//
// Every call returns its outcome as a NetStatus with a message, so a network that is missing, slow or hostile
// shows up as a value the caller checks, never as an exception or a stalled frame. Deadlines are points on
// the steady clock, so a budget shared by several steps (look-up, send, wait) is spent once. For the common
// "ask one server, take one answer" case, Exchange does it all within one budget.

namespace engine {

// One datagram taken from a socket.
struct ReceiveResult : NetResult {
    std::size_t size = 0;   // bytes copied into the caller's buffer
    bool truncated = false; // the datagram was longer than the buffer; the rest is lost
    Endpoint from;
};

// A non-blocking IPv4 or IPv6 UDP socket, closed when it goes out of scope.
class UdpSocket {
public:
    using Clock = std::chrono::steady_clock;

    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Opens a socket of one family (not Any); an open socket is closed first.
    NetResult Open(AddressFamily family);
    void Close();
    bool isOpen() const { return fd >= 0; }
    AddressFamily family() const { return openFamily; }

    NetResult Bind(const Endpoint& local);
    // Fixes the peer: Send goes there and only its datagrams are received; a peer with nothing listening
    // makes the next Receive end with Refused instead of waiting out its deadline.
    NetResult Connect(const Endpoint& peer);
    // The address the socket is bound to, with the port the system chose for a bind to port 0.
    Endpoint LocalEndpoint() const;

    NetResult SendTo(const Endpoint& to, std::span<const std::uint8_t> datagram);
    NetResult Send(std::span<const std::uint8_t> datagram);

    // Waits for one datagram until the deadline; TimedOut when none came.
    ReceiveResult Receive(std::span<std::uint8_t> buffer, Clock::time_point deadline);
    ReceiveResult Receive(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout);

    // Resolves host, sends `request` to its first address and waits for one reply from that address, all
    // within `budget`; the socket is closed on every path.
    static ReceiveResult Exchange(std::string_view host, std::uint16_t port,
                                  std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                                  std::chrono::milliseconds budget,
                                  AddressFamily family = AddressFamily::Any);

private:
    NetResult CheckUsable(const Endpoint& endpoint) const;
    NetResult SendDatagram(const Endpoint* to, std::span<const std::uint8_t> datagram);

    int fd = -1;
    AddressFamily openFamily = AddressFamily::Any;
};

} // namespace engine
