#pragma once

#include <string>
#include <string_view>

namespace engine {

// Puts a right-to-left text (Arabic, Hebrew) into display order for a canvas that draws every line left
// to right: the line is mirrored, while numbers, runs of left-to-right words, rich-text tags ("<sprite=1>")
// and parameter placeholders ("{X}") keep their own order inside it, and paired brackets are mirrored.
// Joining forms are the font's business, not this.
class RightToLeftText {
public:
    static std::string FixForDisplay(std::string_view text);
    static bool IsRightToLeftCharacter(char32_t c);
};

} // namespace engine
