#pragma once

#include "engine/log/Debug.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One message as a LogCapture saw it.
struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;

    bool operator==(const LogMessage&) const = default;
};

// Collects the log while it lives, for tests that check what the game reported. It takes over the
// sink and lets every level through (Debug included); both settings come back when it goes.
// Captures nest: the newest one collects.
class LogCapture {
public:
    explicit LogCapture(bool echoToPrevious = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogMessage> Messages() const;
    // True when some message contains text (and has that level, when one is given).
    bool Contains(std::string_view text, std::optional<LogLevel> level = std::nullopt) const;
    // The messages at exactly this level.
    std::vector<std::string> TextsAt(LogLevel level) const;
    void Clear();

private:
    // Shared with the installed sink, so a message logged on another thread while the capture
    // goes still lands somewhere that exists.
    struct Store {
        std::mutex mutex;
        std::vector<LogMessage> messages;
    };

    std::shared_ptr<Store> store;
    LogSink previousSink;
    LogLevel previousMinimum;
};

} // namespace engine
