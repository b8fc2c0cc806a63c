#pragma once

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

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Receives each message that passes the minimum level.
using LogSink = std::function<void(LogLevel level, std::string_view message)>;

// Static front of the log; see the banner above.
class Debug {
public:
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
};

} // namespace engine
