/*
 * Reorders text line by line from reading order into the order in which a left-to-right canvas
 * draws it. FixForDisplay decodes the UTF-8, cuts it at newlines and hands each line to
 * MirrorLine, which groups the characters into runs, walks the runs backwards and encodes them
 * again. The work is done on code points, so the reversal cannot tear a multi-byte character.
 * Nothing is kept between calls.
 */
#include "engine/localization/RightToLeftText.h"

#include "engine/localization/Utf8.h"

#include <vector>

namespace engine {

namespace {

enum class Direction { LeftToRight, RightToLeft, Neutral };

// One piece of the line that moves as a whole when the line is mirrored.
struct Piece {
    std::vector<char32_t> characters;
    Direction direction = Direction::Neutral;
};

Direction DirectionOf(char32_t c) {
    if (RightToLeftText::IsRightToLeftCharacter(c)) {
        return Direction::RightToLeft;
    }
    const bool asciiWordCharacter =
        (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    // Accented Latin, then Greek and Cyrillic. 0xD7 and 0xF7 are the multiplication and division
    // signs, which sit among the letters but stay neutral.
    if (asciiWordCharacter || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
        (c >= 0x370 && c <= 0x52F)) {
        return Direction::LeftToRight;
    }
    return Direction::Neutral;
}

char32_t Mirrored(char32_t c) {
    switch (c) {
    case U'(':
        return U')';
    case U')':
        return U'(';
    case U'[':
        return U']';
    case U']':
        return U'[';
    default:
        return c;
    }
}

// The end of a tag or placeholder that starts at `at`, or `at` when none starts there.
std::size_t UnitEnd(const std::vector<char32_t>& line, std::size_t at) {
    const char32_t open = line[at];
    const char32_t close = open == U'<' ? U'>' : open == U'{' ? U'}' : 0;
    if (close == 0) {
        return at;
    }
    for (std::size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] == close) {
            return i + 1;
        }
        // A second opener means the first one was plain text: in "a<b<i>" only "<i>" becomes a
        // unit.
        if (line[i] == open) {
            return at;
        }
    }
    return at;
}

std::vector<Piece> SplitIntoPieces(const std::vector<char32_t>& line) {
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t unitEnd = UnitEnd(line, at);
        if (unitEnd > at) {
            pieces.push_back({{line.begin() + static_cast<std::ptrdiff_t>(at),
                               line.begin() + static_cast<std::ptrdiff_t>(unitEnd)},
                              Direction::LeftToRight});
            at = unitEnd;
            continue;
        }
        pieces.push_back({{line[at]}, DirectionOf(line[at])});
        ++at;
    }
    // Left-to-right pieces join into one run, together with the neutral pieces between them.
    std::vector<Piece> runs;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].direction != Direction::LeftToRight) {
            runs.push_back(pieces[i]);
            continue;
        }
        Piece run = pieces[i];
        std::size_t next = i + 1;
        // Neutral pieces join the run only once a left-to-right piece is found behind them. In "ab
        // 12." the space is taken in, while the full stop, with nothing behind it, stays a piece
        // of its own and is drawn to the left of "ab 12".
        while (next < pieces.size()) {
            std::size_t j = next;
            while (j < pieces.size() && pieces[j].direction == Direction::Neutral) {
                ++j;
            }
            if (j == pieces.size() || pieces[j].direction != Direction::LeftToRight) {
                break;
            }
            for (std::size_t k = next; k <= j; ++k) {
                run.characters.insert(run.characters.end(), pieces[k].characters.begin(),
                                      pieces[k].characters.end());
            }
            next = j + 1;
        }
        runs.push_back(std::move(run));
        // The loop's own increment then lands on the first piece not taken into the run.
        i = next - 1;
    }
    return runs;
}

std::string MirrorLine(const std::vector<char32_t>& line) {
    const auto runs = SplitIntoPieces(line);
    std::string out;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        for (const char32_t c : run->characters) {
            // A bracket between right-to-left words must swap its shape because its surroundings
            // change sides; one inside a left-to-right run keeps both shape and order.
            Utf8::Append(out, run->direction == Direction::Neutral ? Mirrored(c) : c);
        }
    }
    return out;
}

} // namespace

bool RightToLeftText::IsRightToLeftCharacter(char32_t c) {
    // The Hebrew, Arabic and neighbouring blocks, then the two areas of presentation forms.
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

std::string RightToLeftText::FixForDisplay(std::string_view text) {
    const auto characters = Utf8::Decode(text);
    std::string out;
    std::vector<char32_t> line;
    for (const char32_t c : characters) {
        if (c == U'\n') {
            out += MirrorLine(line);
            out.push_back('\n');
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // The last line has no newline behind it, so it is flushed here; empty text adds nothing.
    out += MirrorLine(line);
    return out;
}

} // namespace engine
