#pragma once

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/events/Event.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/save/DateTimeCodecs.h"
#include "game/foundation/common/TimeEnums.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// Countdown timers: moments in real time that features wait for across restarts of the game.
//
// A timer is a small saved record (id, end time, status) that lives inside its owner's saved data and
// is shared by pointer with the timer registry (UnbiasedTimerManager) and the owner's controller
// (UnbiasedTimerController). Rules of use:
//   - create timers with CreateTimerObject and hold them by std::shared_ptr;
//   - a timer counts on OnlineTime's network-corrected clock, in UTC: moving the device clock or a
//     daylight-saving change never hurries or delays it;
//   - two timers are the same timer when their ids are equal;
//   - saved as {"st":status,"id":id,"edt":end}, the end time as text with the device's local offset and
//     a status of NOT_STARTED left out.
// Main thread only.

namespace Zentavo::Common {

// One saved countdown; see the banner above.
class UnbiasedTimerObject {
public:
    // The saved-data reader's constructor: no id, no end time.
    UnbiasedTimerObject() = default;
    explicit UnbiasedTimerObject(std::string id) : id(std::move(id)) {}
    // Listeners belong to one timer object; a copy would hand them to a second.
    UnbiasedTimerObject(const UnbiasedTimerObject&) = delete;
    UnbiasedTimerObject& operator=(const UnbiasedTimerObject&) = delete;

    // A timer that has not started and has the earliest end time, so it counts as run out at once.
    static std::shared_ptr<UnbiasedTimerObject> CreateTimerObject(std::string id);
    static std::shared_ptr<UnbiasedTimerObject> CreateTimerObject(std::string id, engine::DateTime endUtc);
    // Ends that many seconds after OnlineTime's now.
    static std::shared_ptr<UnbiasedTimerObject> CreateTimerObject(std::string id, float seconds);

    UnbiasedTimerStatus Status() const { return status; }
    // USER_HAS_SEEN raises OnUserHasSeen.
    void SetStatus(UnbiasedTimerStatus value);

    const std::string& ID() const { return id; }
    void SetID(std::string value) { id = std::move(value); }

    engine::DateTime EndDateTime() const { return endDateTime; }
    // Raises OnRemainingTimeChanged.
    void SetEndDateTime(engine::DateTime endUtc);

    // Negative once run out.
    engine::TimeSpan RemainingTimeSpan() const;
    float RemainingTimeFloat() const { return static_cast<float>(RemainingTimeSpan().TotalSeconds()); }
    bool IsTimerZero() const { return RemainingTimeSpan().Ticks() <= 0; }

    // The timer is in the registry.
    bool IsTimerOnList = false;

    engine::Event<> OnRemainingTimeChanged;
    engine::Event<> OnUserHasSeen;
    engine::Event<UnbiasedTimerObject&> OnTimerFinished;

    void InvokeOnTimerFinished() { OnTimerFinished.Raise(*this); }

    bool operator==(const UnbiasedTimerObject& other) const { return id == other.id; }

    static void Describe(engine::reflect::Describer<UnbiasedTimerObject>& d);

private:
    UnbiasedTimerStatus status = UnbiasedTimerStatus::NOT_STARTED;
    std::string id;
    engine::DateTime endDateTime;
};

// Hashes a timer by its id, matching its equality.
struct UnbiasedTimerObjectHash {
    std::size_t operator()(const UnbiasedTimerObject& timer) const {
        return std::hash<std::string>{}(timer.ID());
    }
};

} // namespace Zentavo::Common
