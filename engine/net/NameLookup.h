#pragma once

#include "engine/net/Endpoint.h"
#include "engine/net/NetStatus.h"

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The addresses a name resolved to, in the resolver's order of preference.
struct LookupResult : NetResult {
    std::vector<Endpoint> addresses;
};

// Turns a host name into addresses without ever waiting past a deadline. Numeric addresses are read at once;
// names go to the system resolver on a worker thread, and a result that comes in after the deadline is
// dropped by the worker, so a dead resolver costs a thread for a while but never the caller's time.
class NameLookup {
public:
    using Clock = std::chrono::steady_clock;

    static LookupResult Resolve(std::string_view host, std::uint16_t port, Clock::time_point deadline,
                                AddressFamily family = AddressFamily::Any);
    static LookupResult Resolve(std::string_view host, std::uint16_t port, std::chrono::milliseconds timeout,
                                AddressFamily family = AddressFamily::Any);
};

} // namespace engine
