/*
 * Gives each NetStatus a short fixed text, and "unknown" for a value outside the enumerators. The
 * views point at string literals, so they stay valid.
 */
#include "engine/net/NetStatus.h"

namespace engine {

std::string_view ToString(NetStatus status) {
    switch (status) {
    case NetStatus::Ok:
        return "ok";
    case NetStatus::TimedOut:
        return "timed out";
    case NetStatus::LookupFailed:
        return "lookup failed";
    case NetStatus::Refused:
        return "refused";
    case NetStatus::InvalidArgument:
        return "invalid argument";
    case NetStatus::SocketError:
        return "socket error";
    }
    return "unknown";
}

} // namespace engine
