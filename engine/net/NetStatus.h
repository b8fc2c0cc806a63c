#pragma once

#include <string>
#include <string_view>

namespace engine {

// How a network call ended.
enum class NetStatus {
    Ok,
    TimedOut,        // the deadline passed first
    LookupFailed,    // the name has no address, or the resolver failed
    Refused,         // the peer answered that nothing listens on the port
    InvalidArgument, // an empty host, a closed socket, an address of the wrong family
    SocketError,     // any other failure of the operating system
};

std::string_view ToString(NetStatus status);

// The outcome of a network call.
struct NetResult {
    NetStatus status = NetStatus::Ok;
    std::string error; // empty when the call worked

    bool ok() const { return status == NetStatus::Ok; }
};

} // namespace engine
