#pragma once

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/reflect/CustomType.h"

// How moments and lengths of time look in saved data, so members of these types can sit in member
// tables. A moment is ISO 8601 text at the device's local offset of that moment
// ("2024-03-05T09:08:09.25+02:00"), the earliest moment being the default; reading takes any offset
// or "Z", and local time at the offset in force on that date when the text has none. A length of
// time is its constant text form ("1.02:03:04.5000000"), zero being the default. Include this header
// wherever such a member is described.

template <> struct engine::reflect::ValueCodec<engine::DateTime> {
    static Json ToJson(const engine::DateTime& value);
    static void ReadJson(const Json& json, engine::DateTime& value, ReadContext& context);
    static bool IsDefault(const engine::DateTime& value) { return value == engine::DateTime::MinValue(); }
};

template <> struct engine::reflect::ValueCodec<engine::TimeSpan> {
    static Json ToJson(const engine::TimeSpan& value) { return value.ToString(); }
    static void ReadJson(const Json& json, engine::TimeSpan& value, ReadContext& context);
    static bool IsDefault(const engine::TimeSpan& value) { return value == engine::TimeSpan::Zero(); }
};
