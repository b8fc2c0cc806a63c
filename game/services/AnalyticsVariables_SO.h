#pragma once

#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::Analytics {

// The saved list of analytics events that are reported once per player. It is "av" of the full-save
// text, saved as {"e":[key,...]}.
class AnalyticsVariables_SO final : public SaveSystem::SaveableDatabaseRootOnly_Base {
public:
    const std::vector<std::string>& SentEvents() const { return sentEvents; }
    bool IsEventSent(std::string_view eventName) const;
    // Records the event and writes the database at once.
    void AddEvent(std::string eventName);

    void SetToDefaultValues() override { sentEvents.clear(); }

    static void Describe(engine::reflect::Describer<AnalyticsVariables_SO>& d) {
        d.Base<SaveSystem::SaveableDatabaseRootOnly_Base>();
        d.Field("sentEvents", "e", &AnalyticsVariables_SO::sentEvents);
    }

private:
    std::vector<std::string> sentEvents;
};

} // namespace Zentavo::Analytics
