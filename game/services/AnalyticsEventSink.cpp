/*
 * Turns design events into JSON lines and appends them to a file once consent allows it. Every
 * public entry point that raises an event goes through Add, which queues it and at once calls
 * Flush, so the queue only grows while consent is unknown. Once consent is known, each Flush
 * empties the queue, whether the events were written, refused or failed to write.
 */
#include "game/services/AnalyticsEventSink.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileWriter.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>
#include <utility>

namespace Zentavo::Analytics {

// A level of 3 gives {"event":"progression:player_level","value":3.0}; a dimension gives a line
// with customDimension01 alone, its name and value left out.
std::string AnalyticsEventSink::Event::ToJsonLine() const {
    nlohmann::json line = nlohmann::json::object();
    if (dimension01) {
        line["customDimension01"] = *dimension01;
    } else {
        line["event"] = name;
        if (value) {
            line["value"] = *value;
        }
    }
    // Compact output keeps an event on one line, and the replace handler swaps invalid UTF-8 for a
    // substitute character where the default would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AnalyticsEventSink::AnalyticsEventSink(std::filesystem::path folder,
                                       std::function<Common::ConsentState()> consent)
    : folder(std::move(folder)), consent(std::move(consent)) {
    // The parameter was moved from above, so the test must look at the member.
    if (!this->consent) {
        this->consent = [] { return Common::GlobalVariablesHolder_SO::Instance().ConsentState; };
    }
}

void AnalyticsEventSink::NewDesignEvent(std::string name) {
    Add(Event{std::move(name), std::nullopt, std::nullopt});
}

void AnalyticsEventSink::NewDesignEvent(std::string name, float value) {
    Add(Event{std::move(name), value, std::nullopt});
}

void AnalyticsEventSink::SetCustomDimension01(std::string text) {
    Add(Event{{}, std::nullopt, std::move(text)});
}

void AnalyticsEventSink::Add(Event event) {
    // Makes room before adding: with 256 waiting, the oldest goes and the new one brings the count
    // back to 256.
    if (pending.size() >= MaxPendingEvents) {
        pending.erase(pending.begin());
    }
    pending.push_back(std::move(event));
    Flush();
}

void AnalyticsEventSink::Flush() {
    switch (consent()) {
    case Common::ConsentState::Unknown:
        // Returning here skips the clear below, which is what keeps events waiting for an answer.
        return;
    case Common::ConsentState::Approved:
        // The result is not used: a failed write is not retried, as the queue is cleared either
        // way.
        Append(pending);
        break;
    case Common::ConsentState::NotApproved:
        break;
    }
    pending.clear();
}

bool AnalyticsEventSink::Append(const std::vector<Event>& events) {
    if (events.empty()) {
        return true;
    }
    const auto path = engine::FileWriter::ResolveInside(folder, FileName);
    std::error_code error;
    if (path) {
        // A failure here needs no check of its own, because opening the file then fails too.
        std::filesystem::create_directories(folder, error);
    }
    std::ofstream file;
    if (path) {
        file.open(*path, std::ios::binary | std::ios::app);
    }
    for (const Event& event : events) {
        file << event.ToJsonLine() << '\n';
    }
    // Pushes buffered text out so that a write error shows in the check below. An unresolved path
    // ends there as well, since writing to an unopened stream fails.
    file.flush();
    if (!file) {
        // Analytics never stands in the player's way: the events are dropped with one warning.
        if (!warnedWriteFailure) {
            engine::Debug::LogWarning("Analytics events could not be written to " + FilePath().string() +
                                      "; they are dropped");
            warnedWriteFailure = true;
        }
        return false;
    }
    return true;
}

} // namespace Zentavo::Analytics
