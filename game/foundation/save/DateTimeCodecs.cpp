#include "game/foundation/save/DateTimeCodecs.h"

#include "engine/clock/Clock.h"
#include "engine/reflect/ReadContext.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace engine::reflect {

namespace {

std::string Cut(const std::string& text) {
    constexpr std::size_t longest = 200;
    return text.size() <= longest ? text : text.substr(0, longest) + "...";
}

// A text without a zone is a local wall time: it is taken at the offset in force at that moment
// (a summer date in winter reads at the summer offset), found from the offset at the wall time
// read as UTC and checked once more at the moment that gives.
std::optional<DateTime> ParseAtLocalOffsetOfThatDate(const std::string& text) {
    const auto asUtc = DateTime::ParseIso(text, TimeSpan());
    if (!asUtc) {
        return std::nullopt;
    }
    const auto probe = DateTime::ParseIso(text, TimeSpan(0, 1, 0, 0));
    if (probe && *probe == *asUtc) {
        return asUtc; // the text names its zone
    }
    const IClock& clock = Clock::Current();
    try {
        const TimeSpan guess = clock.LocalOffsetAt(*asUtc);
        const TimeSpan offset = clock.LocalOffsetAt(*asUtc - guess);
        return DateTime::ParseIso(text, offset);
    } catch (const std::out_of_range&) {
        return DateTime::ParseIso(text, clock.LocalOffsetAt(*asUtc));
    }
}

} // namespace

Json ValueCodec<DateTime>::ToJson(const DateTime& value) {
    return value.ToIsoString(Clock::Current().LocalOffsetAt(value));
}

void ValueCodec<DateTime>::ReadJson(const Json& json, DateTime& value, ReadContext& context) {
    if (!json.is_string()) {
        context.Error("expected a date and time as text, found " + DescribeJsonKind(json));
        return;
    }
    const auto& text = json.get_ref<const std::string&>();
    const auto parsed = ParseAtLocalOffsetOfThatDate(text);
    if (!parsed) {
        context.Error("\"" + Cut(text) + "\" is not a date and time");
        return;
    }
    value = *parsed;
}

void ValueCodec<TimeSpan>::ReadJson(const Json& json, TimeSpan& value, ReadContext& context) {
    if (!json.is_string()) {
        context.Error("expected a time span as text, found " + DescribeJsonKind(json));
        return;
    }
    const auto& text = json.get_ref<const std::string&>();
    const auto parsed = TimeSpan::Parse(text);
    if (!parsed) {
        context.Error("\"" + Cut(text) + "\" is not a time span");
        return;
    }
    value = *parsed;
}

} // namespace engine::reflect
