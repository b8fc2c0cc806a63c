/*
 * Parses marked-up strings into spans and compares them, in a compact text form, with a table of
 * expected results. A second test covers the colour strings on their own, since the tags use only
 * some of their forms.
 */
#include "engine/frontend/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// One span as a short text: its characters (or #index / @name for an icon), then its style.
std::string Describe(const RichText::Span& span) {
    // An index wins over a name, and a name over text; a negative index means that the span has
    // none.
    std::string text = span.spriteIndex >= 0      ? "#" + std::to_string(span.spriteIndex)
                       : !span.spriteName.empty() ? "@" + span.spriteName
                                                  : span.text;
    text += "/" + std::to_string(static_cast<int>(span.size));
    if (span.bold) {
        text += "/b";
    }
    if (span.color) {
        // Only red is written, rounded to 0 to 255, so #10203040 shows as c16 and a wrong green,
        // blue or alpha would pass unnoticed here.
        text += "/c" + std::to_string(static_cast<int>(span.color->r * 255.0f + 0.5f));
    }
    return text;
}

TEST(RichTextTest, TagsBecomeStyledPiecesAndBrokenTagsStayText) {
    struct Case {
        const char* source;
        std::vector<std::string> spans;
    };
    const Case cases[] = {
        {"Plain", {"Plain/30"}},
        {"<sprite=1>12,500", {"#1/30", "12,500/30"}},
        {"Pay <color=#FF0000>100</color> now", {"Pay /30", "100/30/c255", " now/30"}},
        {"<b>WIN</b> <size=60>2</size>/8", {"WIN/30/b", " /30", "2/60", "/8/30"}},
        {"<size=50%>small</size>", {"small/15"}},
        {"<sprite name=\"Cash\">", {"@Cash/30"}},
        {"<color=#10203040>x", {"x/30/c16"}},
        // Not tags: unknown names, bad values, closing what is not open, no closing bracket.
        {"<wave>hi</color>", {"<wave>hi</color>/30"}},
        {"<size=-3>a", {"<size=-3>a/30"}},
        {"<sprite=x>", {"<sprite=x>/30"}},
        {"a < b", {"a < b/30"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> actual;
        // The base size is 30, so size=50% gives 15 while size=60 replaces it outright. Closing
        // the tag brings 30 back.
        for (const RichText::Span& span : RichText::Parse(c.source, 30.0f)) {
            actual.push_back(Describe(span));
        }
        EXPECT_EQ(actual, c.spans) << c.source;
    }
}

TEST(RichTextTest, ColoursReadInEveryFormTheTextsUse) {
    const auto red = RichText::ParseColor("#FF0000");
    ASSERT_TRUE(red);
    EXPECT_FLOAT_EQ(red->r, 1.0f);
    EXPECT_FLOAT_EQ(red->g, 0.0f);
    // Eight digits carry alpha last: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(RichText::ParseColor("#0000FF80")->a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(RichText::ParseColor("#0F0")->g, 1.0f);
    EXPECT_FLOAT_EQ(RichText::ParseColor("white")->b, 1.0f);
    // The hash is required before digits, five digits fit no form, and an unknown name gives no
    // colour.
    for (const char* bad : {"", "#", "#12345", "#GG0000", "FF0000", "purple"}) {
        EXPECT_FALSE(RichText::ParseColor(bad)) << bad;
    }
}

} // namespace
