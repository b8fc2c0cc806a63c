#include "game/foundation/save/DateTimeCodecs.h"

#include "engine/clock/Clock.h"
#include "engine/reflect/ReadContext.h"

namespace engine::reflect {

Json ValueCodec<DateTime>::ToJson(const DateTime& value) {
    return value.ToIsoString(Clock::Current().LocalOffsetAt(value));
}

void ValueCodec<DateTime>::ReadJson(const Json& json, DateTime& value, ReadContext& context) {
    if (!json.is_string()) {
        context.Error("expected a date and time as text, found " + DescribeJsonKind(json));
        return;
    }
    const auto& text = json.get_ref<const std::string&>();
    const auto parsed = DateTime::ParseIso(text, Clock::LocalOffsetNow());
    if (!parsed) {
        context.Error("\"" + text + "\" is not a date and time");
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
        context.Error("\"" + text + "\" is not a time span");
        return;
    }
    value = *parsed;
}

} // namespace engine::reflect
