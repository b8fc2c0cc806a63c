/*
 * Keeps the reminder schedule as one JSON array in PlayerPrefs, while the registered channels live
 * only in process memory. Sending, cancelling by id and taking due entries read the whole array,
 * change that copy and write it back, so such calls must not overlap. Because sending looks the
 * channel up in memory, a channel must be registered again in each run before anything is sent on
 * it.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

using nlohmann::json;

std::vector<NotificationChannel>& ChannelList() {
    static std::vector<NotificationChannel> channels;
    return channels;
}

json ToJson(const LocalNotification& entry) {
    return {{"id", entry.id},
            {"channel", entry.channelId},
            {"title", entry.title},
            {"text", entry.text},
            {"smallIcon", entry.smallIcon},
            {"largeIcon", entry.largeIcon},
            {"fireTicks", entry.fireTimeUtc.Ticks()},
            {"intent", entry.intentData}};
}

// A stored list that does not read back is dropped whole: reminders are not worth a failed start.
std::vector<LocalNotification> Read() {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // array and so ends as an empty list.
    const json stored =
        json::parse(PlayerPrefs::GetString(LocalNotifications::StorageKey, "[]"), nullptr, false);
    std::vector<LocalNotification> entries;
    if (!stored.is_array()) {
        return entries;
    }
    // at() throws on a missing key and get() on a wrong type; only the icons and the intent may be
    // absent.
    try {
        for (const json& item : stored) {
            LocalNotification entry;
            entry.id = item.at("id").get<int>();
            entry.channelId = item.at("channel").get<std::string>();
            entry.title = item.at("title").get<std::string>();
            entry.text = item.at("text").get<std::string>();
            entry.smallIcon = item.value("smallIcon", std::string{});
            entry.largeIcon = item.value("largeIcon", std::string{});
            entry.fireTimeUtc = DateTime::FromTicks(item.at("fireTicks").get<std::int64_t>());
            entry.intentData = item.value("intent", std::string{});
            entries.push_back(std::move(entry));
        }
    } catch (const std::exception& problem) {
        Debug::LogWarning(std::string("The scheduled notifications could not be read; they are dropped: ") +
                          problem.what());
        // Entries ahead of the bad one were already added. The stored text itself stays until the
        // next Write.
        entries.clear();
    }
    return entries;
}

bool Write(const std::vector<LocalNotification>& entries) {
    // Starting from an array makes an empty schedule dump as "[]"; a default json value would dump
    // as null.
    json list = json::array();
    for (const LocalNotification& entry : entries) {
        list.push_back(ToJson(entry));
    }
    return PlayerPrefs::SetString(LocalNotifications::StorageKey, list.dump());
}

} // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& channels = ChannelList();
    const auto same = [&](const NotificationChannel& known) { return known.id == channel.id; };
    // Registering an id again replaces its settings and moves the channel to the end.
    channels.erase(std::remove_if(channels.begin(), channels.end(), same), channels.end());
    channels.push_back(channel);
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() {
    return ChannelList();
}

int LocalNotifications::Send(LocalNotification notification) {
    const auto& channels = ChannelList();
    const bool known = std::any_of(channels.begin(), channels.end(), [&](const NotificationChannel& channel) {
        return channel.id == notification.channelId;
    });
    if (!known) {
        return -1;
    }
    std::vector<LocalNotification> entries = Read();
    // One above the highest stored id: 2 and 5 give 6, an empty list gives 1. Once 5 is removed
    // the next is 3, so an id can come back for another entry.
    int next = 1;
    for (const LocalNotification& entry : entries) {
        next = std::max(next, entry.id + 1);
    }
    notification.id = next;
    entries.push_back(notification);
    return Write(entries) ? notification.id : -1;
}

void LocalNotifications::Cancel(int id) {
    std::vector<LocalNotification> entries = Read();
    std::erase_if(entries, [id](const LocalNotification& entry) { return entry.id == id; });
    Write(entries);
}

void LocalNotifications::CancelAll() {
    Write({});
}

std::vector<LocalNotification> LocalNotifications::Scheduled() {
    return Read();
}

std::vector<LocalNotification> LocalNotifications::TakeDue(DateTime nowUtc) {
    std::vector<LocalNotification> entries = Read();
    std::vector<LocalNotification> due;
    std::vector<LocalNotification> later;
    // An entry timed exactly at nowUtc counts as due; both lists keep the stored order.
    for (LocalNotification& entry : entries) {
        (entry.fireTimeUtc <= nowUtc ? due : later).push_back(std::move(entry));
    }
    // With nothing due the storage is left alone, so frequent polling costs no writes.
    if (!due.empty()) {
        Write(later);
    }
    return due;
}

void LocalNotifications::Reset() {
    ChannelList().clear();
}

} // namespace engine
