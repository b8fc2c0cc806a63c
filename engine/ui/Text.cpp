/*
 * Splits a text into plain runs and sprite runs in one pass from left to right. ParseRuns collects
 * plain characters until ReadSpriteTag accepts a tag, so "<sprite=1>500" becomes sprite 1 followed
 * by "500".
 */
#include "engine/ui/Text.h"

#include <cctype>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view spriteTagStart = "<sprite=";

// The sprite index of a well-formed tag at position at, and the tag's length; -1 otherwise.
int ReadSpriteTag(const std::string& source, std::size_t at, std::size_t& length) {
    if (source.compare(at, spriteTagStart.size(), spriteTagStart) != 0) {
        return -1;
    }
    std::size_t digitsEnd = at + spriteTagStart.size();
    int index = 0;
    int digits = 0;
    // Six digits at most keep the index within an int; a seventh is then found where '>' must
    // stand, and the tag is refused.
    while (digitsEnd < source.size() && std::isdigit(static_cast<unsigned char>(source[digitsEnd])) != 0 &&
           digits < 6) {
        index = index * 10 + (source[digitsEnd] - '0');
        ++digitsEnd;
        ++digits;
    }
    if (digits == 0 || digitsEnd >= source.size() || source[digitsEnd] != '>') {
        return -1;
    }
    // Counts the closing '>': "<sprite=12>" at position 0 has digitsEnd 10 and length 11. It is
    // set only on success.
    length = digitsEnd + 1 - at;
    return index;
}

} // namespace

std::vector<Text::Run> Text::ParseRuns(const std::string& source) {
    std::vector<Run> runs;
    std::string pending;
    std::size_t at = 0;
    while (at < source.size()) {
        std::size_t length = 0;
        const int sprite = source[at] == '<' ? ReadSpriteTag(source, at, length) : -1;
        // After a failed tag only one character is taken, so in "<<sprite=1>" the second '<' still
        // starts a tag.
        if (sprite < 0) {
            pending += source[at];
            ++at;
            continue;
        }
        if (!pending.empty()) {
            runs.push_back({std::move(pending), -1});
            // A moved-from string has no specified content, so it is emptied before it collects
            // again.
            pending.clear();
        }
        runs.push_back({"", sprite});
        at += length;
    }
    if (!pending.empty()) {
        runs.push_back({std::move(pending), -1});
    }
    return runs;
}

std::vector<Text::Run> Text::Runs() const {
    if (!richText) {
        return textValue.empty() ? std::vector<Run>{} : std::vector<Run>{{textValue, -1}};
    }
    return ParseRuns(textValue);
}

std::string Text::PlainText() const {
    std::string plain;
    for (const Run& run : Runs()) {
        // Sprite runs carry an empty text and so add nothing.
        plain += run.text;
    }
    return plain;
}

} // namespace engine
