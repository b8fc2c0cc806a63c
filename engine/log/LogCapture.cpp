/*
 * Swaps a collecting sink into Debug for the lifetime of an object and puts the old sink and
 * minimum level back afterwards. The sink and the object share one store under a mutex, which the
 * query methods lock while they read. Because each capture restores what it found, nested captures
 * must end in reverse order of their creation.
 */
#include "engine/log/LogCapture.h"

#include <cstdio>
#include <utility>

namespace engine {

LogCapture::LogCapture(bool echoToPrevious)
    : store(std::make_shared<Store>()), previousMinimum(Debug::MinimumLevel()) {
    // Lowered after the old level was saved in the initializer list. An echo therefore also passes
    // on messages that the old level would have dropped.
    Debug::SetMinimumLevel(LogLevel::Debug);
    // The previous sink is only known once ours is in, so the echo reads it through a shared slot.
    auto forward = std::make_shared<LogSink>();
    // The sink captures the shared pointers and not `this`, so a copy still running in
    // Debug::Write does not depend on the capture object. The store's lock ends before the echo,
    // so the previous sink runs without it.
    previousSink =
        Debug::SetSink([store = store, forward, echoToPrevious](LogLevel level, std::string_view message) {
            {
                const std::lock_guard lock(store->mutex);
                store->messages.push_back({level, std::string(message)});
            }
            if (echoToPrevious) {
                if (*forward) {
                    (*forward)(level, message);
                } else {
                    std::fprintf(stderr, "%s\n", Debug::Format(level, message).c_str());
                }
            }
        });
    *forward = previousSink;
}

LogCapture::~LogCapture() {
    Debug::SetSink(std::move(previousSink));
    Debug::SetMinimumLevel(previousMinimum);
}

std::vector<LogMessage> LogCapture::Messages() const {
    const std::lock_guard lock(store->mutex);
    return store->messages;
}

bool LogCapture::Contains(std::string_view text, std::optional<LogLevel> level) const {
    const std::lock_guard lock(store->mutex);
    for (const auto& message : store->messages) {
        // Matching is by substring, so an empty text matches any message of the wanted level.
        if ((!level || message.level == *level) && message.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> LogCapture::TextsAt(LogLevel level) const {
    const std::lock_guard lock(store->mutex);
    std::vector<std::string> texts;
    for (const auto& message : store->messages) {
        if (message.level == level) {
            texts.push_back(message.text);
        }
    }
    return texts;
}

void LogCapture::Clear() {
    const std::lock_guard lock(store->mutex);
    store->messages.clear();
}

} // namespace engine
