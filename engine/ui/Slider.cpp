/*
 * Keeps a slider's value clamped to its range and, on request, whole. Value setters and drags meet
 * in Set, which may notify; SetRange and SetWholeNumbers store the adjusted value directly and
 * stay silent.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other), minValueField(other.minValueField), maxValueField(other.maxValueField),
      wholeNumbersField(other.wholeNumbersField), valueField(other.valueField) {}

float Slider::Clamped(float candidate) const {
    float result = Mathf::Clamp(candidate, minValueField, maxValueField);
    if (wholeNumbersField) {
        result = std::round(result);
    }
    return result;
}

void Slider::SetRange(float min, float max) {
    minValueField = min;
    maxValueField = max;
    valueField = Clamped(valueField);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbersField = value;
    valueField = Clamped(valueField);
}

void Slider::Set(float newValue, bool notify) {
    const float next = Clamped(newValue);
    // Compared after clamping, so on a range of 0 to 10 with the value at 10, setting 12 raises
    // nothing.
    if (next == valueField) {
        return;
    }
    valueField = next;
    if (notify) {
        onValueChanged.Raise(valueField);
    }
}

float Slider::normalizedValue() const {
    const float span = maxValueField - minValueField;
    // An empty range would otherwise divide by zero.
    if (Mathf::Approximately(span, 0.0f)) {
        return 0.0f;
    }
    return (valueField - minValueField) / span;
}

void Slider::SetNormalizedValue(float fraction) {
    // On a range of 10 to 20, a fraction of 0.25 gives 12.5, or 13 with whole numbers.
    SetValue(minValueField + (maxValueField - minValueField) * Mathf::Clamp01(fraction));
}

bool Slider::DragTo(float fraction) {
    if (!CanBePressed()) {
        return false;
    }
    SetNormalizedValue(fraction);
    // True means the drag was accepted, even if the value stayed the same.
    return true;
}

} // namespace engine
