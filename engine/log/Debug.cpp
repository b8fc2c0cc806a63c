#include "engine/log/Debug.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>

namespace engine {

namespace {

struct LogSettings {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Info;
    LogSink sink;
};

LogSettings& Settings() {
    static LogSettings settings;
    return settings;
}

void WriteToStderr(LogLevel level, std::string_view message) {
    const std::string line = Debug::Format(level, message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// The readable name of the exception's dynamic type, such as "std::runtime_error".
std::string TypeName(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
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
        sink = settings.sink;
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
    return std::exchange(settings.sink, std::move(sink));
}

std::string Debug::Format(LogLevel level, std::string_view message) {
    std::string line = "[";
    line.append(LevelName(level)).append("] ").append(message);
    return line;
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
    return "Unknown";
}

} // namespace engine
