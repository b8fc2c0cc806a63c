#pragma once

#include "engine/clock/TimeSpan.h"
#include "game/shell/ui/ElementBaseUpdate.h"
#include "game/shell/ui/widgets/CounterTimeUnit.h"
#include "game/shell/ui/widgets/TimerUIElements.h"

#include <array>
#include <memory>

namespace Zentavo::Common {
class UnbiasedTimerObject;
}

namespace Zentavo::UI {

// Shows the time left on a saved countdown in three units: days, hours and minutes while more than a
// day is left, hours, minutes and seconds while more than an hour is, otherwise minutes, seconds and
// hundredths. Each unit refreshes its number only when it changes; the choice of units is checked
// again when the biggest unit's number changes or the timer's end moves.
class CounterTimeTextSetter final : public ElementBaseUpdate {
public:
    TimerUIElements timerTextElements;

    CounterTimeTextSetter() = default;
    // A copy shows the same texts but starts without a timer and makes its own units.
    CounterTimeTextSetter(const CounterTimeTextSetter& other)
        : ElementBaseUpdate(other), timerTextElements(other.timerTextElements) {}

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    // A timer to show, or nullptr for none.
    void Init(std::shared_ptr<Common::UnbiasedTimerObject> timerObject);
    void CheckBiggestUnit();

    bool Hastimer() const { return _counterTimerObject != nullptr; }
    engine::TimeSpan RemainingTime() const;

    const std::array<CounterTimeUnit, 3>& Units() const { return units; }
    int BiggestUnit() const { return biggestUnit; }
    double Fraction() const { return _fraction; }

    // Seconds until the number of the biggest unit shown changes.
    static double FractionOf(Common::TimeUnit biggest, engine::TimeSpan remaining);
    // The smallest of the three units shown for the remaining time.
    static Common::TimeUnit SmallestUnitOf(engine::TimeSpan remaining);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void InitUnits();
    void Listen();
    void StopListening();

    std::array<CounterTimeUnit, 3> units;
    std::shared_ptr<Common::UnbiasedTimerObject> _counterTimerObject;
    int biggestUnit = 0;
    double _fraction = 0.0;
    double timer = 0.0;
    bool isActive = false;
    bool isUnitsInited = false;
    bool listening = false;
};

} // namespace Zentavo::UI
