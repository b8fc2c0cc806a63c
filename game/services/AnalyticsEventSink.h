#pragma once

#include "game/foundation/common/AppEnums.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zentavo::Analytics {

// Where design events end up: one JSON object a line in a file of the data folder, written only
// with the player's approval. Events raised before the stored consent is known wait in memory
// (up to MaxPendingEvents, the oldest dropped first) and are written once it is approved, or
// dropped if it is refused; a refusal drops everything from then on.
class AnalyticsEventSink {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::size_t MaxPendingEvents = 256;

    // A design event with an optional value, or the custom dimension when dimension01 is set.
    struct Event {
        std::string name;
        std::optional<float> value;
        std::optional<std::string> dimension01;
        std::string ToJsonLine() const;
        bool operator==(const Event&) const = default;
    };

    // consent: asked at every event; by default the saved global variables' consent state.
    explicit AnalyticsEventSink(std::filesystem::path folder,
                                std::function<Common::ConsentState()> consent = {});

    void NewDesignEvent(std::string name);
    void NewDesignEvent(std::string name, float value);
    void SetCustomDimension01(std::string text);
    // Writes or drops what is waiting, as the consent now stands.
    void Flush();

    const std::vector<Event>& Pending() const { return pending; }
    std::filesystem::path FilePath() const { return folder / FileName; }

private:
    void Add(Event event);
    bool Append(const std::vector<Event>& events);

    std::filesystem::path folder;
    std::function<Common::ConsentState()> consent;
    std::vector<Event> pending;
    bool warnedWriteFailure = false;
};

} // namespace Zentavo::Analytics
