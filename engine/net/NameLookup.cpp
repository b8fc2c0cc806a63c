/*
 * Resolves a host in two steps: a numeric parse on the calling thread, then a full system look-up
 * on a detached worker. Both go through RunResolver, which turns the getaddrinfo list into
 * Endpoints or an error. The caller waits on a condition variable until the worker reports or the
 * deadline passes. The two threads share one PendingLookup, held by a shared_ptr on each side.
 */
#include "engine/net/NameLookup.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include <netdb.h>

namespace engine {

namespace {

// What the caller and the worker share; whoever finishes last frees it.
struct PendingLookup {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    LookupResult result;
};

int ToSystemFamily(AddressFamily family) {
    switch (family) {
    case AddressFamily::IPv4:
        return AF_INET;
    case AddressFamily::IPv6:
        return AF_INET6;
    case AddressFamily::Any:
        break;
    }
    return AF_UNSPEC;
}

LookupResult RunResolver(const std::string& host, std::uint16_t port, AddressFamily family, int extraFlags) {
    addrinfo hints{};
    hints.ai_family = ToSystemFamily(family);
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    // The port is passed as decimal text, so AI_NUMERICSERV skips the service name look-up. Fixing
    // the socket type and protocol above keeps an address from being listed once per type.
    hints.ai_flags = AI_NUMERICSERV | extraFlags;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);

    LookupResult result;
    if (status != 0) {
        result.status = NetStatus::LookupFailed;
        result.error = "cannot resolve '" + host + "': " + ::gai_strerror(status);
        return result;
    }
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if (const auto endpoint = Endpoint::FromSocketAddress(entry->ai_addr, entry->ai_addrlen)) {
            result.addresses.push_back(*endpoint);
        }
    }
    ::freeaddrinfo(found);
    // A successful result therefore holds at least one address, which UdpSocket::Exchange relies
    // on when it takes the first.
    if (result.addresses.empty()) {
        result.status = NetStatus::LookupFailed;
        result.error = "'" + host + "' has no IPv4 or IPv6 address";
    }
    return result;
}

LookupResult TimedOut(const std::string& host) {
    LookupResult result;
    result.status = NetStatus::TimedOut;
    result.error = "looking up '" + host + "' took longer than allowed";
    return result;
}

} // namespace

LookupResult NameLookup::Resolve(std::string_view host, std::uint16_t port, Clock::time_point deadline,
                                 AddressFamily family) {
    const std::string name(host);
    if (name.empty()) {
        LookupResult result;
        result.status = NetStatus::InvalidArgument;
        result.error = "no host name given";
        return result;
    }
    // AI_NUMERICHOST rules out any network query, so this may run before the deadline check. A
    // numeric address of the wrong family, such as ::1 when IPv4 is asked for, fails here and goes
    // on to the worker.
    LookupResult numeric = RunResolver(name, port, family, AI_NUMERICHOST);
    if (numeric.ok()) {
        return numeric;
    }
    if (Clock::now() >= deadline) {
        return TimedOut(name);
    }

    auto pending = std::make_shared<PendingLookup>();
    try {
        // Everything is captured by value, since the worker may outlive this call. It resolves
        // before taking the lock; holding the mutex during the look-up would keep the caller from
        // returning at its deadline.
        std::thread([pending, name, port, family] {
            LookupResult result = RunResolver(name, port, family, 0);
            const std::lock_guard lock(pending->mutex);
            pending->result = std::move(result);
            pending->done = true;
            pending->finished.notify_all();
        }).detach();
    } catch (const std::system_error& error) {
        LookupResult result;
        result.status = NetStatus::SocketError;
        result.error = std::string("cannot start a name lookup: ") + error.what();
        return result;
    }

    std::unique_lock lock(pending->mutex);
    // The predicate covers both a spurious wake-up and a worker that finished before the wait
    // began.
    if (!pending->finished.wait_until(lock, deadline, [&] { return pending->done; })) {
        return TimedOut(name);
    }
    return std::move(pending->result);
}

LookupResult NameLookup::Resolve(std::string_view host, std::uint16_t port, std::chrono::milliseconds timeout,
                                 AddressFamily family) {
    return Resolve(host, port, Clock::now() + timeout, family);
}

} // namespace engine
