#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue set by dragging a handle; bars such as stat previews
// (made not interactable) use it to show a fraction. onValueChanged is raised only when the value
// really changes; SetValueWithoutNotify never raises.
class Slider final : public Selectable {
public:
    Slider() = default;
    // A copy starts with no listeners.
    Slider(const Slider& other);

    Event<float> onValueChanged;

    float minValue() const { return minValueField; }
    float maxValue() const { return maxValueField; }
    // The value is clamped into the new range (without a notification).
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbersField; }
    void SetWholeNumbers(bool value);

    float value() const { return valueField; }
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    // 0 at minValue, 1 at maxValue; 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    // The pointer's drag to a fraction of the track; false when the slider cannot be pressed.
    bool DragTo(float fraction);

private:
    void Set(float newValue, bool notify);
    float Clamped(float candidate) const;

    float minValueField = 0.0f;
    float maxValueField = 1.0f;
    bool wholeNumbersField = false;
    float valueField = 0.0f;
};

} // namespace engine
