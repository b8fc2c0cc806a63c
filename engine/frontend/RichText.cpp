/*
 * Reads marked-up text from left to right into styled spans. Parse offers Reader the text between
 * an opening bracket and the next closing one; if Tag refuses it, the bracket becomes a plain
 * character and reading goes on right after it. Characters gather in `pending`, and Flush makes
 * them a span in the style on top of the stacks, so it must run before a stack changes. Tag has to
 * leave the reader untouched when it returns false, because Parse then keeps the characters as
 * text.
 */
#include "engine/frontend/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 9> Names = {{
    {"white", Color(1.0f, 1.0f, 1.0f, 1.0f)},
    {"black", Color(0.0f, 0.0f, 0.0f, 1.0f)},
    {"red", Color(1.0f, 0.0f, 0.0f, 1.0f)},
    {"green", Color(0.0f, 1.0f, 0.0f, 1.0f)},
    {"blue", Color(0.0f, 0.0f, 1.0f, 1.0f)},
    {"yellow", Color(1.0f, 0.92f, 0.016f, 1.0f)},
    {"orange", Color(1.0f, 0.5f, 0.0f, 1.0f)},
    {"grey", Color(0.5f, 0.5f, 0.5f, 1.0f)},
    {"gray", Color(0.5f, 0.5f, 0.5f, 1.0f)},
}};

std::optional<int> Hex(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first character it cannot read, so without the end check "1g" would
    // pass as 1.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> Number(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number above zero: "12px" is refused because reading ends at the p.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0.0f) {
        return std::nullopt;
    }
    return value;
}

std::string_view Unquoted(std::string_view value) {
    // Without the length check a lone quote would count as both ends. Quotes that do not match are
    // left in place.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The style stacks while reading, and the pieces made so far.
class Reader {
public:
    // The base size and weight stay at the bottom of their stacks, so Style can call back() on
    // them at any time. Colours start empty, which leaves a span's colour unset.
    Reader(float baseSize, bool bold) : sizes{baseSize}, bolds{bold} {}

    void Character(char c) { pending += c; }

    // True when the tag (without its angle brackets) was understood.
    bool Tag(std::string_view tag) {
        if (tag == "/color") {
            return Pop(colors);
        }
        if (tag == "/size") {
            // More than one entry means a size tag is open; the base itself must not be popped.
            return sizes.size() > 1 && Pop(sizes);
        }
        if (tag == "b") {
            Flush();
            bolds.push_back(true);
            return true;
        }
        if (tag == "/b") {
            return bolds.size() > 1 && Pop(bolds);
        }
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = RichText::ParseColor(Unquoted(tag.substr(6)));
            // The colour is parsed before Push, so a bad one neither cuts the text nor opens a
            // style.
            return color && Push(colors, *color);
        }
        if (tag.starts_with("size=")) {
            return OpenSize(Unquoted(tag.substr(5)));
        }
        if (tag.starts_with("sprite=")) {
            const std::optional<int> index = Whole(tag.substr(7));
            return index && Sprite(*index, {});
        }
        if (tag.starts_with("sprite name=")) {
            const std::string_view name = Unquoted(tag.substr(12));
            // With index -1 and no name, IsSprite would not recognise the span as an icon.
            return !name.empty() && Sprite(-1, std::string(name));
        }
        return false;
    }

    std::vector<RichText::Span> Finish() {
        // Text after the last tag is still pending here. Tags left open simply last to the end.
        Flush();
        return std::move(spans);
    }

private:
    static std::optional<int> Whole(std::string_view text) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Negative numbers are refused because -1 in a Span means that no index is set.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
            return std::nullopt;
        }
        return value;
    }

    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const std::optional<float> number = Number(percent ? value.substr(0, value.size() - 1) : value);
        if (!number) {
            return false;
        }
        // A percentage is of the base size, not of the enclosing one: with a base of 20, 50%
        // inside another 50% is still 10.
        return Push(sizes, percent ? sizes.front() * *number / 100.0f : *number);
    }

    bool Sprite(int index, std::string name) {
        // The text before the icon has to go in first to keep the order. The icon's span also
        // takes the current size, colour and weight.
        Flush();
        RichText::Span span = Style();
        span.spriteIndex = index;
        span.spriteName = std::move(name);
        spans.push_back(std::move(span));
        return true;
    }

    template <typename T> bool Push(std::vector<T>& stack, T value) {
        Flush();
        stack.push_back(value);
        return true;
    }

    template <typename T> bool Pop(std::vector<T>& stack) {
        if (stack.empty()) {
            return false;
        }
        // The text so far still belongs to the style being closed. Each kind has its own stack, so
        // closing bold leaves a colour opened after it in force.
        Flush();
        stack.pop_back();
        return true;
    }

    RichText::Span Style() const {
        RichText::Span span;
        if (!colors.empty()) {
            span.color = colors.back();
        }
        span.size = sizes.back();
        span.bold = bolds.back();
        return span;
    }

    void Flush() {
        // Tags side by side therefore leave no empty pieces, and an empty source gives an empty
        // list.
        if (pending.empty()) {
            return;
        }
        RichText::Span span = Style();
        span.text = std::move(pending);
        // A moved-from string has unspecified contents, so it is emptied explicitly before more
        // characters are added.
        pending.clear();
        spans.push_back(std::move(span));
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<bool> bolds;
    std::string pending;
    std::vector<RichText::Span> spans;
};

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view text) {
    for (const NamedColor& named : Names) {
        if (text == named.name) {
            return named.color;
        }
    }
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    auto channel = [&](std::size_t at, std::size_t width) -> std::optional<float> {
        const std::optional<int> value = Hex(digits.substr(at, width));
        if (!value) {
            return std::nullopt;
        }
        // A single digit counts as if written twice: 8 gives 8 * 17 = 136, the same as 88.
        return width == 1 ? static_cast<float>(*value * 17) / 255.0f : static_cast<float>(*value) / 255.0f;
    };
    const std::size_t width = digits.size() == 3 ? 1 : 2;
    // Has to come before the calls to `channel`, since substr throws when it starts past the end.
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    const auto r = channel(0, width);
    const auto g = channel(width, width);
    const auto b = channel(2 * width, width);
    const auto a = digits.size() == 8 ? channel(6, 2) : std::optional<float>(1.0f);
    if (!r || !g || !b || !a) {
        return std::nullopt;
    }
    return Color(*r, *g, *b, *a);
}

std::vector<RichText::Span> RichText::Parse(std::string_view source, float baseSize, bool bold) {
    Reader reader(baseSize, bold);
    std::size_t at = 0;
    while (at < source.size()) {
        if (source[at] == '<') {
            const std::size_t close = source.find('>', at + 1);
            // A refused tag costs only its opening bracket, so a valid tag that begins inside the
            // refused stretch is still found.
            if (close != std::string_view::npos && reader.Tag(source.substr(at + 1, close - at - 1))) {
                at = close + 1;
                continue;
            }
        }
        reader.Character(source[at]);
        ++at;
    }
    return reader.Finish();
}

} // namespace engine
