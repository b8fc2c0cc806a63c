#include "game/foundation/time/SntpMessage.h"

#include "engine/clock/TimeSpan.h"

#include <bit>
#include <cstring>

namespace Zentavo::Common {

namespace {

constexpr std::uint8_t ClientRequestHeader = 0x1B; // leap 0, version 3, mode 3
constexpr std::uint8_t ServerMode = 4;
constexpr std::uint8_t AlarmLeapIndicator = 3; // the server's clock is not synchronised
constexpr std::size_t TransmitSecondsOffset = 40;
constexpr std::size_t TransmitFractionOffset = 44;

// The 32-bit seconds field wraps on 2036-02-07; a value with the top bit clear is read as the next
// era, which keeps every moment from 1968 to 2104 right.
constexpr std::uint64_t EraLength = std::uint64_t{1} << 32;
constexpr std::uint32_t EraPivot = 0x80000000u;

// The field as it lies in the packet, read the way the wire has it (most significant byte first).
std::uint32_t ReadField(std::span<const std::uint8_t> packet, std::size_t offset) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, packet.data() + offset, sizeof raw);
    if constexpr (std::endian::native == std::endian::little) {
        return SntpMessage::SwapEndianness(raw);
    } else {
        return raw;
    }
}

} // namespace

SntpMessage::Buffer SntpMessage::BuildRequest() {
    Buffer request{};
    request[0] = ClientRequestHeader;
    return request;
}

std::optional<engine::DateTime> SntpMessage::ReadTransmitTime(std::span<const std::uint8_t> reply) {
    if (reply.size() < Size) {
        return std::nullopt;
    }
    const std::uint8_t leapIndicator = reply[0] >> 6;
    const std::uint8_t mode = reply[0] & 0x07;
    const std::uint8_t stratum = reply[1];
    if (mode != ServerMode || leapIndicator == AlarmLeapIndicator || stratum < 1 || stratum > 15) {
        return std::nullopt;
    }
    const std::uint32_t seconds = ReadField(reply, TransmitSecondsOffset);
    const std::uint32_t fraction = ReadField(reply, TransmitFractionOffset);
    if (seconds == 0 && fraction == 0) {
        return std::nullopt;
    }
    return ToDateTime(seconds, fraction);
}

engine::DateTime SntpMessage::ToDateTime(std::uint32_t seconds, std::uint32_t fraction) {
    std::uint64_t allSeconds = seconds;
    if (seconds < EraPivot) {
        allSeconds += EraLength;
    }
    const std::uint64_t milliseconds = allSeconds * 1000u + (std::uint64_t{fraction} * 1000u) / EraLength;
    static const engine::DateTime epoch = engine::DateTime::FromUtc(1900, 1, 1);
    return epoch +
           engine::TimeSpan(static_cast<std::int64_t>(milliseconds) * engine::TimeSpan::TicksPerMillisecond);
}

} // namespace Zentavo::Common
