/*
 * Converts between UTF-8 bytes and code points, and maps the case of single code points.
 * SequenceAt is the one place that judges whether bytes are well formed; Decode and Length both
 * step through a text with it, so they agree on the number of characters. Append is its
 * counterpart for writing, and Encode and Substring are built on these. The functions share no
 * state.
 */
#include "engine/localization/Utf8.h"

namespace engine {

namespace {

// The length of a well-formed sequence starting at text[at], or 0 when it is malformed.
std::size_t SequenceAt(std::string_view text, std::size_t at, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop so that a sequence cut off by the end of the text is refused without
    // reading past it.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // The minimum refuses overlong forms, such as C0 AF, which would give 0x2F in two bytes.
    // Surrogates and values above 0x10FFFF are not characters either, and `out` stays untouched
    // for all of these.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

// Ranges where upper and lower case sit side by side, even code point upper and odd lower.
constexpr bool InAlternatingRange(char32_t c) {
    return (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177) ||
           (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F);
}

// Ranges where the odd code point is upper and the next even one lower.
constexpr bool InOddUpperRange(char32_t c) {
    return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E) || (c >= 0x04C1 && c <= 0x04CE);
}

} // namespace

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so this is enough room for the whole result.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = SequenceAt(text, at, c);
        out.push_back(length == 0 ? Replacement : c);
        // A malformed byte advances by one, so decoding picks up again at the next possible lead
        // byte. The cut-off pair E2 82 gives two replacement characters.
        at += length == 0 ? 1 : length;
    }
    return out;
}

void Utf8::Append(std::string& text, char32_t c) {
    // Keeps the output well formed whatever number is passed in; the replacement character takes
    // three bytes.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = Replacement;
    }
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // The lead byte carries the top bits and the next byte the low six: 0xE9 becomes C3 A9.
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t c : codePoints) {
        Append(out, c);
    }
    return out;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        char32_t c = 0;
        const std::size_t length = SequenceAt(text, at, c);
        at += length == 0 ? 1 : length;
    }
    return count;
}

std::string Utf8::Substring(std::string_view text, std::size_t first, std::size_t count) {
    const auto all = Decode(text);
    if (first >= all.size()) {
        return {};
    }
    // Compares with what remains instead of adding first, since first + count would overflow for
    // the default count. With five characters and first = 3, any count of two or more ends at 5.
    const std::size_t last = count >= all.size() - first ? all.size() : first + count;
    return Encode(std::vector<char32_t>(all.begin() + static_cast<std::ptrdiff_t>(first),
                                        all.begin() + static_cast<std::ptrdiff_t>(last)));
}

char32_t Utf8::ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - 0x20;
    }
    if (c < 0x80) {
        return c;
    }
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    // The capital of this letter lies outside Latin-1, so the fixed distance of 0x20 does not
    // apply.
    if (c == 0xFF) {
        return 0x178;
    }
    // The dotless i shares the plain capital I, so ToLower does not lead back to it.
    if (c == 0x131) {
        return U'I';
    }
    // The parity test leaves capitals alone: 0x101 becomes 0x100, and 0x100 stays.
    if (InAlternatingRange(c) && (c % 2) == 1) {
        return c - 1;
    }
    if (InOddUpperRange(c) && (c % 2) == 0) {
        return c - 1;
    }
    // The final sigma shares its capital with the ordinary one. It must come before the range
    // below, which would turn it into the unassigned 0x3A2.
    if (c == 0x3C2) {
        return 0x3A3;
    }
    if (c >= 0x3B1 && c <= 0x3C9) {
        return c - 0x20;
    }
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    // This Cyrillic row lies 0x50 from its capitals, not 0x20: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    return c;
}

char32_t Utf8::ToLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return c + 0x20;
    }
    if (c < 0x80) {
        return c;
    }
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if (c == 0x130) {
        return U'i';
    }
    if (InAlternatingRange(c) && (c % 2) == 0) {
        return c + 1;
    }
    if (InOddUpperRange(c) && (c % 2) == 1) {
        return c + 1;
    }
    // 0x3A2 is an unassigned gap in the row of capitals.
    if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2)) {
        return c + 0x20;
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    return c;
}

} // namespace engine
