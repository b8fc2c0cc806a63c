/*
 * Filters, shortens and delivers log messages. The Log functions all end in Write, which checks
 * the level, copies the sink out of the shared settings, cuts an oversized message and then calls
 * the sink, or writes to stderr when there is none. The settings are one process-wide object
 * behind a mutex, and that mutex is never held while a sink runs.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <optional>
#include <typeinfo>
#include <utility>

namespace engine {

namespace {

struct LogSettings {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Info;
    LogSink sink;
};

// Built on first use, so code that logs during static initialization finds it ready; the language
// makes that first construction thread-safe.
LogSettings& Settings() {
    static LogSettings settings;
    return settings;
}

void WriteToStderr(LogLevel level, std::string_view message) {
    const std::string line = Debug::Format(level, message) + "\n";
    // The newline is already part of the line, so text and line end go out in one call instead of
    // two that another thread could write between.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// The readable name of the exception's dynamic type, such as "std::runtime_error".
std::string TypeName(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete. When it fails, the raw name is used.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

// Moves a cut position back to the start of a UTF-8 sequence, so no character is split. At most three
// steps: text that is not UTF-8 is cut where it is.
std::size_t ToCharacterStart(std::string_view text, std::size_t position) {
    for (int step = 0; step < 3 && position > 0 && position < text.size() &&
                       (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80;
         ++step) {
        --position;
    }
    return position;
}

// The message with every overlong line cut, and then cut as a whole when it is still too long; nullopt when
// it already fits.
std::optional<std::string> CutToSize(std::string_view message) {
    // A first pass only measures, so the usual short message is passed on without being copied.
    bool anyTooLong = message.size() > Debug::MaxMessageLength;
    for (std::size_t start = 0; start < message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        anyTooLong = anyTooLong || end - start > Debug::MaxLineLength;
        start = end + 1;
    }
    if (!anyTooLong) {
        return std::nullopt;
    }
    std::string cut;
    for (std::size_t start = 0; start <= message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        cut.append(Debug::Excerpt(message.substr(start, end - start), Debug::MaxLineLength));
        if (end < message.size()) {
            cut.push_back('\n');
        }
        start = end + 1;
    }
    // Many lines that each fit can still add up to too much, so the total is checked after the
    // lines are cut.
    if (cut.size() > Debug::MaxMessageLength) {
        cut = Debug::Excerpt(cut, Debug::MaxMessageLength);
    }
    return cut;
}

} // namespace

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::LogException(const std::exception& exception, std::string_view context) {
    std::string text;
    if (!context.empty()) {
        text.append(context).append(": ");
    }
    text.append(TypeName(exception)).append(": ").append(exception.what());
    Write(LogLevel::Error, text);
}

void Debug::Write(LogLevel level, std::string_view message) {
    LogSink sink;
    {
        auto& settings = Settings();
        const std::lock_guard lock(settings.mutex);
        if (level < settings.minimum) {
            return;
        }
        // Copied so that it can be called after the lock is released; a sink that logs would
        // otherwise lock the same mutex again. In return, a sink may still receive a message
        // shortly after another thread has replaced it, so it must own what it uses.
        sink = settings.sink;
    }
    // `message` may come to view into this string, so it has to live until the sink has returned.
    const std::optional<std::string> cut = CutToSize(message);
    if (cut) {
        message = *cut;
    }
    if (sink) {
        sink(level, message);
    } else {
        WriteToStderr(level, message);
    }
}

void Debug::SetMinimumLevel(LogLevel level) {
    auto& settings = Settings();
    const std::lock_guard lock(settings.mutex);
    settings.minimum = level;
}

LogLevel Debug::MinimumLevel() {
    auto& settings = Settings();
    const std::lock_guard lock(settings.mutex);
    return settings.minimum;
}

bool Debug::IsEnabled(LogLevel level) {
    return level >= MinimumLevel();
}

LogSink Debug::SetSink(LogSink sink) {
    auto& settings = Settings();
    const std::lock_guard lock(settings.mutex);
    // Handing the old sink back also means that it is not destroyed while the lock is held.
    return std::exchange(settings.sink, std::move(sink));
}

std::string Debug::Format(LogLevel level, std::string_view message) {
    std::string line = "[";
    line.append(LevelName(level)).append("] ").append(message);
    return line;
}

std::string Debug::Excerpt(std::string_view value, std::size_t limit) {
    if (value.size() <= limit) {
        return std::string(value);
    }
    // The marker's width depends on the count it names; reserve room for the widest count a size_t has.
    static constexpr std::string_view MarkerStart = "...[";
    static constexpr std::string_view MarkerEnd = " bytes left out]...";
    // A 64-bit count has at most 20 digits, which makes the room 4 + 19 + 20 = 43 bytes.
    const std::size_t markerRoom = MarkerStart.size() + MarkerEnd.size() + 20;
    // Two thirds of what is kept go to the start, the rest to the end. For 1000 ASCII bytes and a
    // limit of 500, 457 are kept: 304 in front and 153 behind, with 543 reported as left out. At a
    // limit of 43 or less nothing is kept and the marker stands alone, even if it is longer than
    // the limit.
    const std::size_t kept = limit > markerRoom ? limit - markerRoom : 0;
    const std::size_t headEnd = ToCharacterStart(value, kept * 2 / 3);
    std::size_t tailStart = ToCharacterStart(value, value.size() - (kept - kept * 2 / 3));
    // The count below is unsigned, so the tail must not start before the head ends.
    if (tailStart < headEnd) {
        tailStart = headEnd;
    }
    std::string excerpt(value.substr(0, headEnd));
    excerpt.append(MarkerStart)
        .append(std::to_string(tailStart - headEnd))
        .append(MarkerEnd)
        .append(value.substr(tailStart));
    return excerpt;
}

std::string_view Debug::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    }
    // Reached only by a value cast from outside the enumeration.
    return "Unknown";
}

} // namespace engine
