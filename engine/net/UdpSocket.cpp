/*
 * Wraps a non-blocking UDP descriptor and turns system errors into NetStatus results. Open must
 * come first; Bind, Connect and SendTo then pass CheckUsable, which demands an open socket and an
 * address of its family. Both send paths end in SendDatagram, and both Receive forms end in one
 * loop that tries to read, then waits. Exchange chains look-up, open, connect, send and receive on
 * a socket of its own. An fd of -1 means closed.
 */
#include "engine/net/UdpSocket.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

namespace {

NetResult Failed(NetStatus status, std::string message) {
    return NetResult{status, std::move(message)};
}

NetResult FromErrno(const char* action, int error) {
    const NetStatus status = error == ECONNREFUSED ? NetStatus::Refused : NetStatus::SocketError;
    return Failed(status, std::string(action) + ": " + std::strerror(error));
}

ReceiveResult ReceiveFailure(NetResult failure) {
    ReceiveResult result;
    result.status = failure.status;
    result.error = std::move(failure.error);
    return result;
}

// Splits a duration into whole seconds and the rest: 1.5 s is 1,500,000,000 ns, giving tv_sec 1
// and tv_nsec 500,000,000. The duration must not be negative, as ppoll rejects a negative field;
// Receive returns before that can happen.
timespec ToTimespec(UdpSocket::Clock::duration remaining) {
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(remaining).count();
    timespec wait{};
    wait.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
    wait.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
    return wait;
}

} // namespace

UdpSocket::~UdpSocket() {
    Close();
}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : fd(std::exchange(other.fd, -1)), openFamily(std::exchange(other.openFamily, AddressFamily::Any)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    // Without this test a self-assignment would close the socket's own descriptor.
    if (this != &other) {
        Close();
        fd = std::exchange(other.fd, -1);
        openFamily = std::exchange(other.openFamily, AddressFamily::Any);
    }
    return *this;
}

NetResult UdpSocket::Open(AddressFamily family) {
    // Closing first also resets the family, so a failed Open leaves the socket closed, with family
    // Any.
    Close();
    if (family == AddressFamily::Any) {
        return Failed(NetStatus::InvalidArgument, "a socket needs IPv4 or IPv6, not any family");
    }
    const int domain = family == AddressFamily::IPv6 ? AF_INET6 : AF_INET;
    fd = ::socket(domain, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd < 0) {
        return FromErrno("cannot open a UDP socket", errno);
    }
    openFamily = family;
    return {};
}

void UdpSocket::Close() {
    if (fd >= 0) {
        ::close(fd);
    }
    fd = -1;
    openFamily = AddressFamily::Any;
}

NetResult UdpSocket::CheckUsable(const Endpoint& endpoint) const {
    if (!isOpen()) {
        return Failed(NetStatus::InvalidArgument, "the socket is not open");
    }
    if (!endpoint.valid() || endpoint.family() != openFamily) {
        return Failed(NetStatus::InvalidArgument,
                      "the address " + endpoint.ToString() + " does not suit the socket");
    }
    return {};
}

NetResult UdpSocket::Bind(const Endpoint& local) {
    if (NetResult usable = CheckUsable(local); !usable.ok()) {
        return usable;
    }
    if (::bind(fd, local.address(), local.addressLength()) != 0) {
        return FromErrno(("cannot bind to " + local.ToString()).c_str(), errno);
    }
    return {};
}

NetResult UdpSocket::Connect(const Endpoint& peer) {
    if (NetResult usable = CheckUsable(peer); !usable.ok()) {
        return usable;
    }
    // For UDP this sends nothing; it only records the peer in the kernel, so success does not show
    // that anyone listens there.
    if (::connect(fd, peer.address(), peer.addressLength()) != 0) {
        return FromErrno(("cannot connect to " + peer.ToString()).c_str(), errno);
    }
    return {};
}

Endpoint UdpSocket::LocalEndpoint() const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (!isOpen() || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return {};
    }
    return Endpoint::FromSocketAddress(reinterpret_cast<const sockaddr*>(&address), length)
        .value_or(Endpoint());
}

NetResult UdpSocket::SendTo(const Endpoint& to, std::span<const std::uint8_t> datagram) {
    if (NetResult usable = CheckUsable(to); !usable.ok()) {
        return usable;
    }
    return SendDatagram(&to, datagram);
}

NetResult UdpSocket::Send(std::span<const std::uint8_t> datagram) {
    if (!isOpen()) {
        return Failed(NetStatus::InvalidArgument, "the socket is not open");
    }
    return SendDatagram(nullptr, datagram);
}

// A null destination means the peer set by Connect; without one the system call fails. Only an
// interrupted call is repeated: a full send buffer comes back as SocketError instead of being
// waited out. An empty datagram is valid, with 0 sent matching size 0.
NetResult UdpSocket::SendDatagram(const Endpoint* to, std::span<const std::uint8_t> datagram) {
    ssize_t sent = -1;
    do {
        sent = ::sendto(fd, datagram.data(), datagram.size(), MSG_NOSIGNAL, to ? to->address() : nullptr,
                        to ? to->addressLength() : 0);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0) {
        return FromErrno("cannot send a datagram", errno);
    }
    if (static_cast<std::size_t>(sent) != datagram.size()) {
        return Failed(NetStatus::SocketError, "the datagram was sent in part only");
    }
    return {};
}

ReceiveResult UdpSocket::Receive(std::span<std::uint8_t> buffer, Clock::time_point deadline) {
    if (!isOpen()) {
        return ReceiveFailure(Failed(NetStatus::InvalidArgument, "the socket is not open"));
    }
    // Reading comes before the deadline check, so a datagram already queued is returned even when
    // the deadline has passed. The address and header are rebuilt on each pass because recvmsg
    // writes to them.
    while (true) {
        sockaddr_storage from{};
        iovec part{buffer.data(), buffer.size()};
        msghdr message{};
        message.msg_name = &from;
        message.msg_namelen = sizeof(from);
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        const ssize_t received = ::recvmsg(fd, &message, MSG_DONTWAIT);
        // Zero is a success here: UDP allows an empty datagram. A 1500-byte datagram read into a
        // 512-byte buffer gives size 512 with truncated set.
        if (received >= 0) {
            ReceiveResult result;
            result.size = static_cast<std::size_t>(received);
            result.truncated = (message.msg_flags & MSG_TRUNC) != 0;
            result.from =
                Endpoint::FromSocketAddress(reinterpret_cast<const sockaddr*>(&from), message.msg_namelen)
                    .value_or(Endpoint());
            return result;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return ReceiveFailure(FromErrno("cannot receive a datagram", errno));
        }

        // Worked out afresh on each pass, so interruptions and false wake-ups do not stretch the
        // total wait.
        const Clock::duration remaining = deadline - Clock::now();
        if (remaining <= Clock::duration::zero()) {
            return ReceiveFailure(Failed(NetStatus::TimedOut, "no datagram came in time"));
        }
        pollfd waiting{fd, POLLIN, 0};
        const timespec wait = ToTimespec(remaining);
        // Readiness, a time-out and a signal all lead back to recvmsg, which decides the outcome.
        // A refusal from a connected peer also wakes ppoll, and the next read then reports it as
        // Refused.
        if (::ppoll(&waiting, 1, &wait, nullptr) < 0 && errno != EINTR) {
            return ReceiveFailure(FromErrno("cannot wait for a datagram", errno));
        }
    }
}

ReceiveResult UdpSocket::Receive(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) {
    return Receive(buffer, Clock::now() + timeout);
}

ReceiveResult UdpSocket::Exchange(std::string_view host, std::uint16_t port,
                                  std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                                  std::chrono::milliseconds budget, AddressFamily family) {
    // One deadline serves both waits: with a budget of 500 ms and a look-up of 200 ms, about 300
    // ms remain for the reply. The request is sent once, so a lost datagram ends in TimedOut.
    const Clock::time_point deadline = Clock::now() + budget;
    LookupResult lookup = NameLookup::Resolve(host, port, deadline, family);
    if (!lookup.ok()) {
        // Only the status and error carry over; the address list is dropped.
        return ReceiveFailure(std::move(lookup));
    }
    const Endpoint& peer = lookup.addresses.front();
    UdpSocket socket;
    NetResult step = socket.Open(peer.family());
    if (step.ok()) {
        step = socket.Connect(peer);
    }
    if (step.ok()) {
        step = socket.Send(request);
    }
    if (!step.ok()) {
        return ReceiveFailure(std::move(step));
    }
    return socket.Receive(reply, deadline);
}

} // namespace engine
