/*
 * Converts between address text, the system's socket structures and a stored copy of one address.
 * Parse and Loopback both end in FromSocketAddress, the one place that fills storage and length,
 * so a valid endpoint holds a known family and its exact size. The accessors then read storage
 * back according to that family.
 */
#include "engine/net/Endpoint.h"

#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace engine {

std::optional<Endpoint> Endpoint::Parse(std::string_view numericHost, std::uint16_t port) {
    // inet_pton needs a terminating null, which a string_view does not promise.
    const std::string host(numericHost);
    sockaddr_in v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        return FromSocketAddress(reinterpret_cast<const sockaddr*>(&v4), sizeof(v4));
    }
    sockaddr_in6 v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        return FromSocketAddress(reinterpret_cast<const sockaddr*>(&v6), sizeof(v6));
    }
    return std::nullopt;
}

Endpoint Endpoint::Loopback(AddressFamily family, std::uint16_t port) {
    // Both literals parse, so the optional has a value; Any falls to IPv4.
    return *Parse(family == AddressFamily::IPv6 ? "::1" : "127.0.0.1", port);
}

std::optional<Endpoint> Endpoint::FromSocketAddress(const sockaddr* address, socklen_t length) {
    if (address == nullptr) {
        return std::nullopt;
    }
    // The length check keeps the copy below from reading past a buffer shorter than its family
    // needs.
    const bool v4 = address->sa_family == AF_INET && length >= static_cast<socklen_t>(sizeof(sockaddr_in));
    const bool v6 = address->sa_family == AF_INET6 && length >= static_cast<socklen_t>(sizeof(sockaddr_in6));
    if (!v4 && !v6) {
        return std::nullopt;
    }
    Endpoint endpoint;
    // Stores the family's size and not the caller's length, so passing a larger buffer does not
    // make equal addresses differ.
    endpoint.length = v4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    std::memcpy(&endpoint.storage, address, endpoint.length);
    return endpoint;
}

AddressFamily Endpoint::family() const {
    return storage.ss_family == AF_INET6 ? AddressFamily::IPv6 : AddressFamily::IPv4;
}

std::uint16_t Endpoint::port() const {
    if (storage.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_port);
    }
    return ntohs(reinterpret_cast<const sockaddr_in*>(&storage)->sin_port);
}

std::string Endpoint::host() const {
    if (!valid()) {
        return {};
    }
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw =
        storage.ss_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&storage)->sin_addr);
    return inet_ntop(storage.ss_family, raw, text, sizeof(text)) ? std::string(text) : std::string();
}

std::string Endpoint::ToString() const {
    if (!valid()) {
        return "(no address)";
    }
    // Brackets keep the colons of an IPv6 address apart from the one before the port.
    const std::string address = family() == AddressFamily::IPv6 ? "[" + host() + "]" : host();
    return address + ":" + std::to_string(port());
}

bool Endpoint::operator==(const Endpoint& other) const {
    // Compares raw bytes, so the port and an IPv6 scope id count as well; two default endpoints
    // are equal.
    return length == other.length && std::memcmp(&storage, &other.storage, length) == 0;
}

} // namespace engine
