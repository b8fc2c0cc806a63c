#pragma once

#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

// ZDebug: the game's own prefixed log over the engine log.
//
// Every write takes a last argument isAlwaysWritingEnable. A call writes when that argument is
// true, or when debug logging is on, which needs both a debug build (isDebugBuild, fixed when the
// game is built: false) and the switch (IsDebugModeEnable, true from the start). So in the game as
// shipped only calls that pass true reach the log. Messages carry "ZDebug Log: " (information and
// warnings) or "ZDebug Error: " (errors).

namespace Zentavo::Helper {

// See the banner above.
class ZDebug {
public:
    enum class DebugColor : std::int32_t { red = 0, orange = 1, green = 2, blue = 3 };

    static constexpr bool isDebugBuild = false;
    static constexpr std::string_view LogPrefix = "ZDebug Log: ";
    static constexpr std::string_view LogErrorPrefix = "ZDebug Error: ";

    ZDebug() = delete;

    // Both the build and the switch allow debug logging.
    static bool IsDebugModeEnable() { return isDebugBuild && isDebugModeEnable; }
    static void SetIsDebugModeEnable(bool value) { isDebugModeEnable = value; }

    static void Log(std::string_view message, bool isAlwaysWritingEnable = false);
    // message + ": " + the value's text (nothing after ": " for a null value).
    template <class V>
    static void Log(std::string_view message, const V& value, bool isAlwaysWritingEnable = false) {
        if (ShouldWrite(isAlwaysWritingEnable)) {
            WriteInfo(WithValue(LogPrefix, message, ValueText(value)));
        }
    }
    static void Log(int message, bool isAlwaysWritingEnable = false);
    static void Log(float message, bool isAlwaysWritingEnable = false);

    static void LogWarning(std::string_view message, bool isAlwaysWritingEnable = false);
    template <class V>
    static void LogWarning(std::string_view message, const V& value, bool isAlwaysWritingEnable = false) {
        if (ShouldWrite(isAlwaysWritingEnable)) {
            WriteWarning(WithValue(LogPrefix, message, ValueText(value)));
        }
    }

    static void LogError(std::string_view message, bool isAlwaysWritingEnable = false);
    template <class V>
    static void LogError(std::string_view message, const V& value, bool isAlwaysWritingEnable = false) {
        if (ShouldWrite(isAlwaysWritingEnable)) {
            WriteError(WithValue(LogErrorPrefix, message, ValueText(value)));
        }
    }

    // "<color=orange>ZDebug Log: message</color>", which the console shows in that colour.
    static void LogColored(std::string_view message, DebugColor color, bool isAlwaysWritingEnable = false);

    // Write nothing in the game as shipped.
    static void LogRed(std::string_view message, bool isAlwaysWritingEnable = false);
    static void LogGreen(std::string_view message, bool isAlwaysWritingEnable = false);
    static void LogBlue(std::string_view message, bool isAlwaysWritingEnable = false);

    // The text a value is logged with: numbers in their shortest form, enumerations by name, null
    // pointers and empty optionals as nothing.
    template <class V> static std::string ValueText(const V& value);

private:
    static bool ShouldWrite(bool isAlwaysWritingEnable) {
        return isAlwaysWritingEnable || IsDebugModeEnable();
    }
    static std::string WithValue(std::string_view prefix, std::string_view message,
                                 std::string_view valueText);
    static std::string FloatText(double value, bool isFloat);
    static void WriteInfo(const std::string& text);
    static void WriteWarning(const std::string& text);
    static void WriteError(const std::string& text);

    static inline bool isDebugModeEnable = true;
};

template <class V> std::string ZDebug::ValueText(const V& value) {
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        if constexpr (std::is_pointer_v<std::decay_t<V>>) {
            if (value == nullptr) {
                return {};
            }
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        return FloatText(static_cast<double>(value), std::is_same_v<V, float>);
    } else if constexpr (std::is_arithmetic_v<V>) {
        return std::to_string(value);
    } else if constexpr (Common::TabledEnum<V>) {
        return Common::EnumToString(value);
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value.has_value() ? ValueText(*value) : std::string{};
    } else if constexpr (std::is_pointer_v<V> || requires { value.get(); }) {
        const auto* pointer = [&] {
            if constexpr (std::is_pointer_v<V>) {
                return value;
            } else {
                return value.get();
            }
        }();
        return pointer == nullptr ? std::string{} : ValueText(*pointer);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

} // namespace Zentavo::Helper

namespace Zentavo::Common {

template <> struct EnumTable<Helper::ZDebug::DebugColor> {
    static constexpr std::array<EnumEntry<Helper::ZDebug::DebugColor>, 4> entries{{
        {Helper::ZDebug::DebugColor::red, "red"},
        {Helper::ZDebug::DebugColor::orange, "orange"},
        {Helper::ZDebug::DebugColor::green, "green"},
        {Helper::ZDebug::DebugColor::blue, "blue"},
    }};
};

} // namespace Zentavo::Common
