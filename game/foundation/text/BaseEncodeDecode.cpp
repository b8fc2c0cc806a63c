/*
 * Converts between bytes and Base64 text. Encoding packs up to three bytes into a 24-bit group and
 * emits four 6-bit characters. Decoding first drops white space, checks the length and counts the
 * padding, then streams 6 bits per character through an accumulator and takes out a byte whenever
 * 8 are ready.
 */
#include "game/foundation/text/BaseEncodeDecode.h"

#include <array>
#include <cstdint>

namespace Zentavo::Helper {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> DecodeTable() {
    std::array<std::int8_t, 256> table{};
    // -1 marks bytes outside the alphabet. "=" is one of them, so padding anywhere but the end is
    // rejected while decoding.
    table.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string BaseEncodeDecode::Base64Encode(std::string_view plainText) {
    std::string out;
    out.reserve((plainText.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < plainText.size(); i += 3) {
        const std::size_t left = plainText.size() - i;
        // The cast to unsigned char keeps bytes above 127 from sign-extending into the rest of the
        // group.
        std::uint32_t group = static_cast<unsigned char>(plainText[i]) << 16;
        if (left > 1) {
            group |= static_cast<unsigned char>(plainText[i + 1]) << 8;
        }
        if (left > 2) {
            group |= static_cast<unsigned char>(plainText[i + 2]);
        }
        out.push_back(Alphabet[(group >> 18) & 0x3F]);
        out.push_back(Alphabet[(group >> 12) & 0x3F]);
        // "Ma" leaves two bytes, so the third character carries the last 4 bits and the fourth is
        // padding: "TWE=".
        out.push_back(left > 1 ? Alphabet[(group >> 6) & 0x3F] : '=');
        out.push_back(left > 2 ? Alphabet[group & 0x3F] : '=');
    }
    return out;
}

std::string BaseEncodeDecode::Base64Decode(std::string_view base64EncodedData) {
    static constexpr auto table = DecodeTable();
    std::string compact;
    compact.reserve(base64EncodedData.size());
    for (const char c : base64EncodedData) {
        if (!IsSpace(c)) {
            compact.push_back(c);
        }
    }
    if (compact.size() % 4 != 0) {
        throw FormatError("Base64 text must come in groups of four characters");
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::string out;
    out.reserve(compact.size() / 4 * 3);
    std::uint32_t group = 0;
    int bits = 0;
    for (std::size_t i = 0; i < compact.size() - padding; ++i) {
        const std::int8_t value = table[static_cast<unsigned char>(compact[i])];
        if (value < 0) {
            // The reported position counts characters after white space was removed, not those of
            // the input.
            throw FormatError("Base64 text holds a character outside its alphabet at " + std::to_string(i));
        }
        // Bits already written out stay in the high end and are eventually shifted away, so the
        // group is never cleared. For "TWE=" 18 bits arrive, two bytes leave and the last 2 bits
        // are dropped.
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((group >> bits) & 0xFF));
        }
    }
    return out;
}

} // namespace Zentavo::Helper
