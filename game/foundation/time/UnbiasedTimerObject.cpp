/*
 * Implements a countdown that stores its end as a fixed UTC moment and works out the remaining
 * time from OnlineTime on each request. Nothing ticks inside it: the registry polls it and raises
 * its finished event. Changes go through setters that store the value first and then raise an
 * event, and loading saved data uses the same setters.
 */
#include "game/foundation/time/UnbiasedTimerObject.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/save/DateTimeCodecs.h"
#include "game/foundation/time/OnlineTime.h"

namespace Zentavo::Common {

std::shared_ptr<UnbiasedTimerObject> UnbiasedTimerObject::CreateTimerObject(std::string id) {
    return std::make_shared<UnbiasedTimerObject>(std::move(id));
}

std::shared_ptr<UnbiasedTimerObject> UnbiasedTimerObject::CreateTimerObject(std::string id,
                                                                            engine::DateTime endUtc) {
    auto timer = CreateTimerObject(std::move(id));
    timer->SetEndDateTime(endUtc);
    return timer;
}

// The end is fixed at creation: 90 seconds asked for at 10:00:00 gives 10:01:30. A later change of
// OnlineTime's difference alters the time remaining, not this end.
std::shared_ptr<UnbiasedTimerObject> UnbiasedTimerObject::CreateTimerObject(std::string id, float seconds) {
    return CreateTimerObject(std::move(id),
                             OnlineTime::Instance().Now() + engine::TimeSpan::FromSeconds(seconds));
}

void UnbiasedTimerObject::SetStatus(UnbiasedTimerStatus value) {
    status = value;
    // The old status is not compared, so setting USER_HAS_SEEN twice raises the event twice.
    if (value == UnbiasedTimerStatus::USER_HAS_SEEN) {
        OnUserHasSeen.Raise();
    }
}

void UnbiasedTimerObject::SetEndDateTime(engine::DateTime endUtc) {
    endDateTime = endUtc;
    OnRemainingTimeChanged.Raise();
}

engine::TimeSpan UnbiasedTimerObject::RemainingTimeSpan() const {
    // An end of 12:00 read at 12:05 gives minus five minutes, which IsTimerZero counts as run out.
    return endDateTime - OnlineTime::Instance().Now();
}

void UnbiasedTimerObject::Describe(engine::reflect::Describer<UnbiasedTimerObject>& d) {
    // The short keys are the stored format, so renaming one would leave existing saves unread for
    // that field.
    d.Property("status", "st", &UnbiasedTimerObject::Status,
               [](UnbiasedTimerObject& timer, UnbiasedTimerStatus value) {
                   // A stored number the game does not know keeps the timer as it was.
                   if (!IsDefined(value)) {
                       engine::Debug::LogWarning("timer '" + timer.ID() + "': unknown status " +
                                                 std::to_string(EnumToInt(value)) + " ignored");
                       // Leaving before SetStatus also means that no event is raised for the
                       // ignored number.
                       return;
                   }
                   timer.SetStatus(value);
               });
    d.Property(
         "id", "id", [](const UnbiasedTimerObject& timer) { return timer.ID(); }, &UnbiasedTimerObject::SetID)
        .Always();
    d.Property("endDateTime", "edt", &UnbiasedTimerObject::EndDateTime, &UnbiasedTimerObject::SetEndDateTime);
}

} // namespace Zentavo::Common
