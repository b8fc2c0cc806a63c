#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The engine's log.
//
// Everything the game reports goes through Debug: Log for ordinary information, LogWarning for
// something odd that the game survives, LogError for a failure, LogException for an exception that
// was caught (the frame loop logs every exception a component, routine or callback throws, and goes
// on). Messages below the minimum level are dropped before they reach the sink. The sink is stderr
// unless another is installed; tests install a LogCapture instead. Logging is safe from any thread;
// a sink is called with no lock held, so it may itself log.
//
// Messages often quote a value read from outside (a stored text, a content file) that may be any size.
// So every line longer than MaxLineLength reaches the sink cut in the middle: its start and its end stay,
// and a marker says how much was left out; a message of many lines is cut the same way as a whole beyond
// MaxMessageLength. Excerpt does the same for one value, for callers that want a shorter quote.

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Receives each message that passes the minimum level.
using LogSink = std::function<void(LogLevel level, std::string_view message)>;

// Static front of the log; see the banner above.
class Debug {
public:
    // The longest line a sink receives whole, in bytes.
    static constexpr std::size_t MaxLineLength = 500;
    // The longest message a sink receives whole, in bytes, however its lines are.
    static constexpr std::size_t MaxMessageLength = 64 * 1024;
    // How long a value quoted with Excerpt may stay, in bytes, by default.
    static constexpr std::size_t MaxValueLength = 300;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Writes "<context>: <exception type>: <what>" (or without the context when it is empty) as an error.
    static void LogException(const std::exception& exception, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message);

    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    static bool IsEnabled(LogLevel level);

    // Installs a sink and returns the one it replaced; an empty sink means stderr.
    static LogSink SetSink(LogSink sink);

    // "[Warning] text": the form written to stderr.
    static std::string Format(LogLevel level, std::string_view message);
    static std::string_view LevelName(LogLevel level);

    // The value itself when it fits in `limit` bytes, else its start and its end around
    // "...[N bytes left out]...", never splitting a UTF-8 sequence. The result stays within `limit` for
    // any limit of 50 bytes or more.
    static std::string Excerpt(std::string_view value, std::size_t limit = MaxValueLength);
};

} // namespace engine
