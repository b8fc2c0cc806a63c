#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text's rich-text tags read into styled pieces for drawing: <color=#RRGGBB> (or #RRGGBBAA, or
// a plain colour name), <size=N> in the text's own units or <size=N%>, <b>, each closed by its end
// tag, and <sprite=N> / <sprite name="x"> for inline icons. Closing tags pop the latest open one of
// their kind; a tag that is not well formed, or a closing tag with nothing open, stays as text.
class RichText {
public:
    struct Span {
        std::string text;
        // Unset: the text's own colour.
        std::optional<Color> color;
        float size = 0.0f;
        bool bold = false;
        // Set for an inline icon instead of text: by index, else by name.
        int spriteIndex = -1;
        std::string spriteName;

        bool IsSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
    };

    // The pieces of source for a text of baseSize; plain text gives one piece.
    static std::vector<Span> Parse(std::string_view source, float baseSize, bool bold = false);
    // "#RRGGBB", "#RRGGBBAA", "#RGB" or a few names ("red", "white", ...); nullopt otherwise.
    static std::optional<Color> ParseColor(std::string_view text);
};

} // namespace engine
