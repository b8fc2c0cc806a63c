/*
 * Builds display texts from numbers and names. Scores go through one path: the whole part is
 * clamped to 64 bits and grouped by thousands, then the decimals are cut from the number's own
 * decimal text rather than computed. Small padded numbers come from tables built on first use,
 * which grouping also relies on. Name helpers decode UTF-8 first or use character-based calls, so
 * a multi-byte character is not split.
 */
#include "game/foundation/text/StringHelper.h"

#include "engine/localization/Utf8.h"
#include "engine/render/Shader.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Zentavo::Common {

namespace {

template <std::size_t Width> std::array<std::string, 101> PaddedNumbers() {
    std::array<std::string, 101> table;
    for (std::size_t k = 0; k < table.size(); ++k) {
        std::string digits = std::to_string(k);
        // With a width of 2, 5 becomes "05", while 100 is already wider and stays as it is.
        if (digits.size() < Width) {
            digits.insert(0, Width - digits.size(), '0');
        }
        table[k] = std::move(digits);
    }
    return table;
}

// The whole part of a finite or infinite value, held inside the 64-bit range; NaN counts as 0.
std::int64_t WholePart(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double whole = std::trunc(value);
    constexpr double limit = 9223372036854775808.0; // 2^63
    // The largest 64-bit integer has no exact double and 2^63 itself does not fit, hence >= here.
    // -2^63 does fit, so the lower check is a strict <.
    if (whole >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (whole < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(whole);
}

// The first two decimals of a positive value as written in its shortest exact text, so 0.29 shows
// "29" although 0.29 * 100 is a hair below 29 in binary.
template <class F> std::string Hundredths(F value) {
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc()) {
        return {};
    }
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return {};
    }
    std::string digits(text.substr(point + 1, 2));
    // 1234.5 has the single decimal "5", filled up to "50"; 3.999 is cut to "99".
    digits.resize(2, '0');
    return digits == "00" ? std::string() : digits;
}

} // namespace

int StringHelper::DecalRight() {
    // The property is looked up on the first call and the id is kept for later ones.
    static const int id = engine::Shader::PropertyToID("_DecalRight");
    return id;
}

int StringHelper::DecalLeft() {
    static const int id = engine::Shader::PropertyToID("_DecalLeft");
    return id;
}

const std::array<std::string, 101>& StringHelper::cached_0_60() {
    static const auto table = PaddedNumbers<2>();
    return table;
}

const std::array<std::string, 101>& StringHelper::Cached3Digits() {
    static const auto table = PaddedNumbers<3>();
    return table;
}

std::string StringHelper::NumberDoubleDigit(int value) {
    if (value < 0 || value > 100) {
        return "00";
    }
    return cached_0_60()[static_cast<std::size_t>(value)];
}

std::string StringHelper::GetCached3Digits(std::int64_t value) {
    if (value < 0 || value > 100) {
        return std::to_string(value);
    }
    return Cached3Digits()[static_cast<std::size_t>(value)];
}

std::string StringHelper::GroupThousands(std::int64_t value) {
    if (value < 1000) {
        return std::to_string(value);
    }
    std::string tail;
    while (value >= 1000) {
        // Each group needs its zeros: 1005 must give "1,005". Remainders above 100 already have
        // three digits, so their plain form fits too. 1234567 collects ",567", then ",234,567",
        // and the 1 left over goes in front.
        tail.insert(0, "," + GetCached3Digits(value % 1000));
        value /= 1000;
    }
    return std::to_string(value) + tail;
}

namespace {

template <class F> std::string ScoreOf(F score) {
    // Widening a float to double is exact, so the whole part is unaffected; Hundredths gets the
    // original type because the shortest text differs between the two.
    std::string text = StringHelper::GroupThousands(WholePart(static_cast<double>(score)));
    // NaN fails this test and shows "0"; infinity shows the largest 64-bit number, without
    // decimals.
    if (score > 0 && std::isfinite(score)) {
        if (const std::string decimals = Hundredths(score); !decimals.empty()) {
            text += "." + decimals;
        }
    }
    return text;
}

} // namespace

std::string StringHelper::Score(double score) {
    return ScoreOf(score);
}

std::string StringHelper::Score(float score) {
    return ScoreOf(score);
}

double StringHelper::Get2DecimalNumber(double value) {
    const float scaled = static_cast<float>(value) * 100.0f;
    // std::nearbyint follows the current rounding mode, by default ties to even: 0.125 scales to
    // 12.5 and gives 0.12. The result is a widened float, so it is not exactly the double 0.12.
    return static_cast<double>(std::nearbyint(scaled) / 100.0f);
}

std::string StringHelper::ShortenUsername(std::string_view userName) {
    const std::size_t length = engine::Utf8::Length(userName);
    if (length < 12) {
        return std::string(userName);
    }
    // With at least 12 characters the first 8 and last 2 cannot overlap, and length - 2 cannot
    // wrap.
    return engine::Utf8::Substring(userName, 0, 8) + "..." + engine::Utf8::Substring(userName, length - 2);
}

std::string StringHelper::ToTitleCase(std::string_view stringToConvert) {
    auto characters = engine::Utf8::Decode(stringToConvert);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Only the first character of the whole text is raised, not that of each word: "john
        // SMITH" becomes "John smith".
        characters[i] = i == 0 ? engine::Utf8::ToUpper(characters[i]) : engine::Utf8::ToLower(characters[i]);
    }
    return engine::Utf8::Encode(characters);
}

std::string StringHelper::CreateString(float val) {
    std::array<char, 64> buffer{};
    // Without a format std::to_chars picks the shorter notation, so 1e20f comes out as "1e+20".
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), val);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

std::string StringHelper::InsertString(std::string_view mainString, int index, char32_t val) {
    auto characters = engine::Utf8::Decode(mainString);
    // An index equal to the length is allowed and appends.
    if (index < 0 || static_cast<std::size_t>(index) > characters.size()) {
        throw std::out_of_range("InsertString: index " + std::to_string(index) + " outside a text of " +
                                std::to_string(characters.size()) + " characters");
    }
    characters.insert(characters.begin() + index, val);
    return engine::Utf8::Encode(characters);
}

} // namespace Zentavo::Common
