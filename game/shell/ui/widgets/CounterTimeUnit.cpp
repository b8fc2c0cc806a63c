/*
 * Keeps one number and its label up to date while rewriting the number only when it is due.
 * SetUnit fills both texts; after that Tick adds up frame time and calls UpdateValueTexts once
 * updateIn seconds have passed. Each refresh reads the remaining time from the owning
 * CounterTimeTextSetter again, so frame-time error does not build up from one refresh to the next.
 */
#include "game/shell/ui/widgets/CounterTimeUnit.h"

#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/StringHelper.h"
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"

#include <cmath>

namespace Zentavo::UI {

using Common::TimeUnit;

void CounterTimeUnit::SetUnit(TimeUnit unit) {
    timeUnit = unit;
    UpdateValueTexts();
    UpdateUnitTexts();
}

void CounterTimeUnit::Tick(double deltaTime) {
    timer += deltaTime;
    if (timer >= updateIn) {
        UpdateValueTexts();
        timer = 0.0;
    }
}

void CounterTimeUnit::UpdateValueTexts() {
    const engine::TimeSpan remaining =
        counterTimeTextSetter != nullptr ? counterTimeTextSetter->RemainingTime() : engine::TimeSpan{};
    // Uses the same reading of the remaining time as the number below, and is set even when the
    // number text is gone.
    updateIn = UpdateInOf(timeUnit, remaining);
    if (engine::Text* number = numberText.get()) {
        number->SetText(Common::StringHelper::NumberDoubleDigit(NumberOf(timeUnit, remaining)));
    }
}

void CounterTimeUnit::UpdateUnitTexts() {
    if (engine::Text* label = unitText.get()) {
        label->SetText(Common::LocalizationHelper::GetTranslation(UnitKeyOf(timeUnit)));
    }
}

int CounterTimeUnit::NumberOf(TimeUnit unit, engine::TimeSpan remaining) {
    switch (unit) {
    case TimeUnit::Milliseconds:
        // Hundredths of a second, to fit two digits: 457 milliseconds gives 45.
        return static_cast<int>(std::trunc(remaining.Milliseconds() * 0.1));
    case TimeUnit::Seconds:
        return remaining.Seconds();
    case TimeUnit::Minutes:
        return remaining.Minutes();
    case TimeUnit::Hours:
        return remaining.Hours();
    case TimeUnit::Days:
        return remaining.Days();
    }
    return 0;
}

double CounterTimeUnit::UpdateInOf(TimeUnit unit, engine::TimeSpan remaining) {
    switch (unit) {
    case TimeUnit::Milliseconds:
        // Zero makes every Tick refresh the number, so the hundredths are rewritten each frame.
        return 0.0;
    case TimeUnit::Seconds:
        return std::fmod(remaining.TotalMilliseconds(), 1000.0) * 0.001;
    case TimeUnit::Minutes:
        // With 125 seconds left, the current minute runs out in 5 seconds.
        return std::fmod(remaining.TotalSeconds(), 60.0);
    case TimeUnit::Hours:
        return std::fmod(remaining.TotalMinutes(), 60.0) * 60.0;
    case TimeUnit::Days:
        // With 30 hours left, 6 hours of the current day remain, so 21600 seconds.
        return std::fmod(remaining.TotalHours(), 24.0) * 3600.0;
    }
    return 0.0;
}

const char* CounterTimeUnit::UnitKeyOf(TimeUnit unit) {
    switch (unit) {
    case TimeUnit::Milliseconds:
        return "MILLISECOND_SHORT";
    case TimeUnit::Seconds:
        return "SECOND_SHORT";
    case TimeUnit::Minutes:
        return "MINUTE_SHORT";
    case TimeUnit::Hours:
        return "HOUR_SHORT";
    case TimeUnit::Days:
        return "DAY_SHORT";
    }
    return "";
}

} // namespace Zentavo::UI
