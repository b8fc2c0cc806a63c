#pragma once

#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine {

// A line or block of text in a UI tree. Texts may carry sprite tags, "<sprite=1>" in front of a
// cash amount: Runs splits the text into plain pieces and sprite indices for drawing. Anything
// that only looks like a tag stays text.
class Text final : public Graphic {
public:
    enum class Alignment { Left, Center, Right };

    // One piece of a text: either plain characters or one sprite of the text's sprite sheet.
    struct Run {
        std::string text;
        int spriteIndex = -1;

        bool IsSprite() const { return spriteIndex >= 0; }
        bool operator==(const Run&) const = default;
    };

    float fontSize = 36.0f;
    Alignment alignment = Alignment::Left;
    bool richText = true;

    const std::string& text() const { return textValue; }
    void SetText(std::string value) { textValue = std::move(value); }

    std::vector<Run> Runs() const;
    // The text with its sprite tags taken out, for logs and tests.
    std::string PlainText() const;

    static std::vector<Run> ParseRuns(const std::string& source);

private:
    std::string textValue;
};

} // namespace engine
