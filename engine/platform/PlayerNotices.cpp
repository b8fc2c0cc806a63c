/*
 * Holds one mutex-guarded list of texts for the process and raises an event for each text added.
 */
#include "engine/platform/PlayerNotices.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {

namespace {

std::mutex& NoticesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string>& NoticeList() {
    static std::vector<std::string> notices;
    return notices;
}

} // namespace

bool PlayerNotices::Post(std::string text) {
    {
        // One lock spans the search and the insertion, so two threads posting the same text cannot
        // both add it. It ends with this block, because a handler that calls All or Post would
        // otherwise deadlock.
        const std::lock_guard lock(NoticesMutex());
        auto& notices = NoticeList();
        if (std::find(notices.begin(), notices.end(), text) != notices.end()) {
            return false;
        }
        notices.push_back(text);
    }
    Posted().Raise(text);
    return true;
}

std::vector<std::string> PlayerNotices::All() {
    const std::lock_guard lock(NoticesMutex());
    return NoticeList();
}

void PlayerNotices::Clear() {
    const std::lock_guard lock(NoticesMutex());
    NoticeList().clear();
}

Event<const std::string&>& PlayerNotices::Posted() {
    static Event<const std::string&> posted;
    return posted;
}

} // namespace engine
