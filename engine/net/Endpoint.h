#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sys/socket.h>

namespace engine {

enum class AddressFamily { Any, IPv4, IPv6 };

// One IPv4 or IPv6 address with a port: where a datagram goes to or came from.
class Endpoint {
public:
    Endpoint() = default;

    // A numeric address ("127.0.0.1", "::1"); nullopt for names and malformed text.
    static std::optional<Endpoint> Parse(std::string_view numericHost, std::uint16_t port);
    static Endpoint Loopback(AddressFamily family, std::uint16_t port);
    // Copies a socket address of the IPv4 or IPv6 family; nullopt for any other.
    static std::optional<Endpoint> FromSocketAddress(const sockaddr* address, socklen_t length);

    bool valid() const { return length != 0; }
    AddressFamily family() const;
    std::uint16_t port() const;
    std::string host() const;     // "127.0.0.1", "::1"
    std::string ToString() const; // "127.0.0.1:123", "[::1]:123"

    const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&storage); }
    socklen_t addressLength() const { return length; }

    bool operator==(const Endpoint& other) const;

private:
    sockaddr_storage storage{};
    socklen_t length = 0;
};

} // namespace engine
