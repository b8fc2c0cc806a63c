/*
 * Writes prefixed messages to the engine log behind one gate, ShouldWrite. The overloads test the
 * gate first and build the text only when it opens, then hand it to WriteInfo, WriteWarning or
 * WriteError, the three places where this code calls the engine log. The templates in the header
 * take the same path through WithValue and ValueText.
 */
#include "game/foundation/debug/ZDebug.h"

#include "engine/log/Debug.h"

#include <array>
#include <charconv>

namespace Zentavo::Helper {

void ZDebug::Log(std::string_view message, bool isAlwaysWritingEnable) {
    if (ShouldWrite(isAlwaysWritingEnable)) {
        WriteInfo(std::string(LogPrefix) + std::string(message));
    }
}

void ZDebug::Log(int message, bool isAlwaysWritingEnable) {
    if (ShouldWrite(isAlwaysWritingEnable)) {
        WriteInfo(std::string(LogPrefix) + ValueText(message));
    }
}

void ZDebug::Log(float message, bool isAlwaysWritingEnable) {
    if (ShouldWrite(isAlwaysWritingEnable)) {
        WriteInfo(std::string(LogPrefix) + ValueText(message));
    }
}

void ZDebug::LogWarning(std::string_view message, bool isAlwaysWritingEnable) {
    if (ShouldWrite(isAlwaysWritingEnable)) {
        // Warnings carry the same prefix as information; only the engine call sets them apart.
        WriteWarning(std::string(LogPrefix) + std::string(message));
    }
}

void ZDebug::LogError(std::string_view message, bool isAlwaysWritingEnable) {
    if (ShouldWrite(isAlwaysWritingEnable)) {
        WriteError(std::string(LogErrorPrefix) + std::string(message));
    }
}

void ZDebug::LogColored(std::string_view message, DebugColor color, bool isAlwaysWritingEnable) {
    if (!ShouldWrite(isAlwaysWritingEnable)) {
        return;
    }
    // The tag takes its colour from the DebugColor name table, so the names there must be ones the
    // console understands.
    WriteInfo("<color=" + Common::EnumToString(color) + ">" + std::string(LogPrefix) + std::string(message) +
              "</color>");
}

// Ignores both arguments, so even true as the last one writes nothing.
void ZDebug::LogRed(std::string_view message, bool isAlwaysWritingEnable) {
    (void)message;
    (void)isAlwaysWritingEnable;
}

void ZDebug::LogGreen(std::string_view message, bool isAlwaysWritingEnable) {
    (void)message;
    (void)isAlwaysWritingEnable;
}

void ZDebug::LogBlue(std::string_view message, bool isAlwaysWritingEnable) {
    (void)message;
    (void)isAlwaysWritingEnable;
}

std::string ZDebug::WithValue(std::string_view prefix, std::string_view message, std::string_view valueText) {
    std::string text;
    // The 2 is the length of ": ". For the prefix "ZDebug Log: ", the message "fuel" and the value
    // "3" this reserves 12 + 4 + 2 + 1 = 19 characters.
    text.reserve(prefix.size() + message.size() + 2 + valueText.size());
    text.append(prefix).append(message).append(": ").append(valueText);
    return text;
}

std::string ZDebug::FloatText(double value, bool isFloat) {
    std::array<char, 64> buffer{};
    const auto result =
        isFloat ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(value))
                : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // std::to_chars writes no terminating zero, so the end pointer sets the length. The shortest
    // form of a double fits well within 64 characters.
    return std::string(buffer.data(), result.ptr);
}

void ZDebug::WriteInfo(const std::string& text) {
    engine::Debug::Log(text);
}

void ZDebug::WriteWarning(const std::string& text) {
    engine::Debug::LogWarning(text);
}

void ZDebug::WriteError(const std::string& text) {
    engine::Debug::LogError(text);
}

} // namespace Zentavo::Helper
