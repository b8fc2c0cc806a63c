#pragma once

#include "engine/clock/TimeSpan.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/TimeEnums.h"

namespace Zentavo::UI {

class CounterTimeTextSetter;

// One unit of a countdown display: its number text, its label and when its number next changes.
class CounterTimeUnit {
public:
    Common::TimeUnit timeUnit = Common::TimeUnit::Seconds;
    engine::WeakRef<engine::Text> numberText;
    engine::WeakRef<engine::Text> unitText;
    // Seconds since the number was last refreshed.
    double timer = 0.0;
    // Seconds from the last refresh until the number changes.
    double updateIn = 0.0;
    CounterTimeTextSetter* counterTimeTextSetter = nullptr;

    CounterTimeUnit() = default;
    CounterTimeUnit(CounterTimeTextSetter* owner, engine::WeakRef<engine::Text> number,
                    engine::WeakRef<engine::Text> unit)
        : numberText(number), unitText(unit), counterTimeTextSetter(owner) {}

    void SetUnit(Common::TimeUnit unit);
    // Advances by a frame; refreshes the number when its time has come.
    void Tick(double deltaTime);
    void UpdateValueTexts();
    void UpdateUnitTexts();

    // The number shown for a unit of the remaining time, and the seconds until it changes.
    static int NumberOf(Common::TimeUnit unit, engine::TimeSpan remaining);
    static double UpdateInOf(Common::TimeUnit unit, engine::TimeSpan remaining);
    // The translation key of a unit's short label.
    static const char* UnitKeyOf(Common::TimeUnit unit);
};

} // namespace Zentavo::UI
