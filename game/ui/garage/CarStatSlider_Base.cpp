/*
 * Draws one stat of the active car as bars, a number and a gain text, with the figures coming from
 * the derived class. A new car, a new upgrade type and an upgrade event lead to
 * SetActiveCarValues, which redraws both the bars and the gain. Part events redraw the bars and
 * number alone. The handlers are subscribed between enable and disable, and they ignore events for
 * other cars.
 */
#include "game/ui/garage/CarStatSlider_Base.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/shell/ui/widgets/TextAnimator.h"

namespace Zentavo::UI {

using CarEvents = CarSystem::EventManager;

// Reads the slider's normalized value, so call it after the range and value are set. Images of
// another type, or a missing image, are left alone.
void ShowSliderFill(const engine::Slider& slider) {
    if (auto* fill = slider.gameObject()->GetComponent<engine::Image>();
        fill != nullptr && fill->type == engine::Image::Type::Filled) {
        fill->SetFillAmount(slider.normalizedValue());
    }
}

void CarStatSlider_Base::FirstInit() {
    // An animator that is already assigned is kept. Otherwise it is looked up on the number's own
    // object, and if there is none UpdateSliders writes the text directly.
    if (textAnimator.get() == nullptr && valueText.get() != nullptr) {
        textAnimator = engine::WeakRef<TextAnimator>(valueText->gameObject()->GetComponent<TextAnimator>());
    }
}

void CarStatSlider_Base::OnEnableInit() {
    // The base call redraws the stored car, which picks up changes made while the bar was disabled
    // and not subscribed.
    CarUI_ElementBase::OnEnableInit();
    CarEvents::OnCarUpgraded.Subscribe(this, &CarStatSlider_Base::OnCarUpgraded);
    CarEvents::OnPerformancePartInstalled.Subscribe(this, &CarStatSlider_Base::OnPartInstalled);
    CarEvents::OnPerformancePartRemoved.Subscribe(this, &CarStatSlider_Base::OnPartRemoved);
}

void CarStatSlider_Base::OnDisableInit() {
    CarUI_ElementBase::OnDisableInit();
    CarEvents::OnCarUpgraded.Unsubscribe(this, &CarStatSlider_Base::OnCarUpgraded);
    CarEvents::OnPerformancePartInstalled.Unsubscribe(this, &CarStatSlider_Base::OnPartInstalled);
    CarEvents::OnPerformancePartRemoved.Unsubscribe(this, &CarStatSlider_Base::OnPartRemoved);
}

void CarStatSlider_Base::SetActiveCarValues() {
    UpdateSliders();
    UpdateEffectText();
}

// Without a car the type is still stored and takes effect at the next refresh.
void CarStatSlider_Base::SetActiveUpgradeType(Common::CarUpgradeType type) {
    activeUpgradeType = type;
    SetActiveCarValues();
}

void CarStatSlider_Base::UpdateSliders() {
    if (activeCar == nullptr) {
        return;
    }
    const auto [min, max] = GetSliderMinMaxValues();
    const CarStatSliderValues values = GetSliderValues();
    // All three bars get the same min and max, so their lengths can be compared. Absent sliders
    // are skipped.
    const std::pair<engine::Slider*, float> bars[] = {{actualValueSlider.get(), values.current},
                                                      {maxValueSlider.get(), values.top},
                                                      {valueWithUpgradeSlider.get(), values.withUpgrade}};
    for (const auto& [slider, value] : bars) {
        if (slider != nullptr) {
            slider->SetRange(min, max);
            slider->SetValueWithoutNotify(value);
            ShowSliderFill(*slider);
        }
    }
    if (TextAnimator* animator = textAnimator.get()) {
        // The cast drops the fraction, so 187.9 shows as 187.
        animator->Play(static_cast<int>(values.current));
    } else if (engine::Text* text = valueText.get()) {
        text->SetText(std::to_string(static_cast<int>(values.current)));
    }
}

void CarStatSlider_Base::UpdateEffectText() {
    if (activeCar == nullptr) {
        return;
    }
    if (engine::Text* text = statEffectValueText.get()) {
        text->SetText(CarUpgradeValueHelper::EffectText(GetEffectValueByActiveUpgradeType()));
    }
}

// Covers all six weak references of the class; a newly added one needs its own line here.
void CarStatSlider_Base::RemapReferences(const engine::CloneMap& map) {
    map.Remap(actualValueSlider);
    map.Remap(valueWithUpgradeSlider);
    map.Remap(maxValueSlider);
    map.Remap(valueText);
    map.Remap(statEffectValueText);
    map.Remap(textAnimator);
}

// The upgrade type is ignored because an upgrade of one type can carry a weight on several stats,
// not just on the type being previewed.
void CarStatSlider_Base::OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType) {
    if (car != nullptr && car == activeCar) {
        SetActiveCarValues();
    }
}

void CarStatSlider_Base::OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType, int,
                                         CarSystem::PerformancePart*) {
    if (car != nullptr && car == activeCar) {
        // The gain text stays as it is: for CarStatSlider the gain comes from GetStatRange, not
        // from the range with performance parts.
        UpdateSliders();
    }
}

void CarStatSlider_Base::OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType, int) {
    if (car != nullptr && car == activeCar) {
        UpdateSliders();
    }
}

} // namespace Zentavo::UI
