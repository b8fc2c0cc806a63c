#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text is UTF-8 everywhere in the game; these helpers count and cut it by characters (code points), so a
// name with accents or a translation in another script is never split inside a character. Malformed
// bytes are taken one at a time as U+FFFD, so nothing here ever reads past the text.
class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(const std::vector<char32_t>& codePoints);
    static void Append(std::string& text, char32_t codePoint);

    static std::size_t Length(std::string_view text);
    // The characters [first, first + count), cut to the text's end.
    static std::string Substring(std::string_view text, std::size_t first,
                                 std::size_t count = std::string_view::npos);

    // Simple one-to-one case mapping for Latin, Greek and Cyrillic; other characters stay as they are.
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
};

} // namespace engine
