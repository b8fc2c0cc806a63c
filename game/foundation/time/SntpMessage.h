#pragma once

#include "engine/clock/DateTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Zentavo::Common {

// The one network-time exchange the game makes: a 48-byte client request and the server's reply.
// A reply is trusted only when it looks like a real server's answer (full length, server mode, a
// synchronised stratum, no alarm, a transmit time that is set); anything else is read as "no answer",
// so a truncated, spoofed or kiss-of-death packet can never move the game's clock.
class SntpMessage {
public:
    static constexpr std::size_t Size = 48;
    static constexpr std::uint16_t DefaultPort = 123;

    using Buffer = std::array<std::uint8_t, Size>;

    // Leap indicator 0, version 3, client mode; every other byte 0.
    static Buffer BuildRequest();

    // The reply's transmit time in UTC, or nullopt when the reply is not one to trust.
    static std::optional<engine::DateTime> ReadTransmitTime(std::span<const std::uint8_t> reply);

    // Seconds since 1900 (counted on past the 2036 wrap) and a 2^-32 s fraction as a UTC moment, to the
    // millisecond cut toward zero.
    static engine::DateTime ToDateTime(std::uint32_t seconds, std::uint32_t fraction);

    // The value with its four bytes in the opposite order.
    static constexpr std::uint32_t SwapEndianness(std::uint32_t x) {
        return ((x & 0x000000FFu) << 24) | ((x & 0x0000FF00u) << 8) | ((x & 0x00FF0000u) >> 8) |
               ((x & 0xFF000000u) >> 24);
    }
};

} // namespace Zentavo::Common
