/*
 * Drives three CounterTimeUnit rows from one shared countdown timer. Init attaches the timer,
 * CheckBiggestUnit picks the units to show and gives each row its own, and UpdateInit ticks the
 * rows and repeats the check once _fraction seconds have passed. The timer's
 * OnRemainingTimeChanged event triggers the same check. The subscription is dropped on disable,
 * but the timer object is kept so that OnEnableInit can pick it up again.
 */
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"

#include "engine/core/CloneMap.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <cmath>

namespace Zentavo::UI {

using Common::TimeUnit;

void CounterTimeTextSetter::FirstInit() {
    ElementBaseUpdate::FirstInit();
    InitUnits();
}

void CounterTimeTextSetter::InitUnits() {
    // FirstInit, Init and CheckBiggestUnit all come through here, in whatever order; the flag
    // keeps later calls from replacing rows already in use.
    if (isUnitsInited) {
        return;
    }
    // Unit 0 is the smallest, shown right-most.
    units[0] = CounterTimeUnit(this, timerTextElements.thirdTimeText, timerTextElements.thirdTimeUnitText);
    units[1] = CounterTimeUnit(this, timerTextElements.secondTimeText, timerTextElements.secondTimeUnitText);
    units[2] = CounterTimeUnit(this, timerTextElements.firstTimeText, timerTextElements.firstTimeUnitText);
    isUnitsInited = true;
}

void CounterTimeTextSetter::Init(std::shared_ptr<Common::UnbiasedTimerObject> timerObject) {
    // Has to precede the assignment, because unsubscribing needs the old timer object.
    StopListening();
    _counterTimerObject = std::move(timerObject);
    isActive = _counterTimerObject != nullptr;
    if (!isActive) {
        return;
    }
    InitUnits();
    Listen();
    timer = 0.0;
    CheckBiggestUnit();
}

void CounterTimeTextSetter::OnEnableInit() {
    ElementBaseUpdate::OnEnableInit();
    if (_counterTimerObject != nullptr) {
        Listen();
        CheckBiggestUnit();
    }
}

void CounterTimeTextSetter::OnDisableInit() {
    ElementBaseUpdate::OnDisableInit();
    StopListening();
}

void CounterTimeTextSetter::Listen() {
    // Init and OnEnableInit can both get here for the same timer; the flag keeps the handler from
    // being subscribed twice.
    if (listening || _counterTimerObject == nullptr) {
        return;
    }
    _counterTimerObject->OnRemainingTimeChanged.Subscribe(this, &CounterTimeTextSetter::CheckBiggestUnit);
    listening = true;
}

void CounterTimeTextSetter::StopListening() {
    if (listening && _counterTimerObject != nullptr) {
        _counterTimerObject->OnRemainingTimeChanged.Unsubscribe(this,
                                                                &CounterTimeTextSetter::CheckBiggestUnit);
    }
    listening = false;
}

engine::TimeSpan CounterTimeTextSetter::RemainingTime() const {
    return _counterTimerObject != nullptr ? _counterTimerObject->RemainingTimeSpan() : engine::TimeSpan{};
}

// With 30 hours left TotalDays is 1.25, so the result is Minutes and the rows show minutes, hours
// and days. With 90 minutes left it is Seconds, and with 90 seconds left Milliseconds.
TimeUnit CounterTimeTextSetter::SmallestUnitOf(engine::TimeSpan remaining) {
    if (remaining.TotalDays() > 1.0) {
        return TimeUnit::Minutes;
    }
    if (remaining.TotalHours() > 1.0) {
        return TimeUnit::Seconds;
    }
    return TimeUnit::Milliseconds;
}

double CounterTimeTextSetter::FractionOf(TimeUnit biggest, engine::TimeSpan remaining) {
    switch (biggest) {
    case TimeUnit::Days:
        // What is left of the current day. (Taking the days modulo 30 first would go negative from a
        // month on and check every frame.)
        return (remaining.TotalDays() - remaining.Days()) * 86400.0;
    case TimeUnit::Hours:
        // With 90 minutes left this is 1.5 total hours less 1 whole hour, times 3600, so 1800
        // seconds.
        return (std::fmod(remaining.TotalHours(), 24.0) - remaining.Hours()) * 3600.0;
    case TimeUnit::Minutes:
        return (std::fmod(remaining.TotalMinutes(), 60.0) - remaining.Minutes()) * 60.0;
    default:
        return 0.0;
    }
}

void CounterTimeTextSetter::CheckBiggestUnit() {
    InitUnits();
    const engine::TimeSpan remaining = RemainingTime();
    // The arithmetic below relies on the TimeUnit values being consecutive and rising from
    // Milliseconds to Days: Minutes + 2 has to be Days.
    const int smallest = static_cast<int>(SmallestUnitOf(remaining));
    for (int j = 0; j < 3; ++j) {
        units[static_cast<std::size_t>(j)].SetUnit(static_cast<TimeUnit>(smallest + j));
    }
    biggestUnit = smallest + 2;
    _fraction = FractionOf(static_cast<TimeUnit>(biggestUnit), remaining);
}

void CounterTimeTextSetter::UpdateInit(float deltaTime) {
    if (!isActive) {
        return;
    }
    timer += deltaTime;
    if (timer >= _fraction) {
        CheckBiggestUnit();
        timer = 0.0;
    }
    for (CounterTimeUnit& unit : units) {
        unit.Tick(deltaTime);
    }
}

void CounterTimeTextSetter::RemapReferences(const engine::CloneMap& map) {
    ElementBaseUpdate::RemapReferences(map);
    // Only the text references are remapped: a copy starts without rows, and InitUnits builds them
    // from these fields, so the remap has to come before it.
    map.Remap(timerTextElements.firstTimeText);
    map.Remap(timerTextElements.firstTimeUnitText);
    map.Remap(timerTextElements.secondTimeText);
    map.Remap(timerTextElements.secondTimeUnitText);
    map.Remap(timerTextElements.thirdTimeText);
    map.Remap(timerTextElements.thirdTimeUnitText);
}

} // namespace Zentavo::UI
