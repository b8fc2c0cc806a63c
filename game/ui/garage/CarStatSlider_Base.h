#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/CarEnums.h"
#include "game/ui/garage/CarUI_ElementBase.h"
#include "game/ui/garage/CarUpgradeValueHelper.h"

#include <utility>

namespace Zentavo::CarSystem {
class PerformancePart;
}

namespace Zentavo::UI {

class TextAnimator;

// A bar drawn as a filled image on the slider's object shows the slider's value.
void ShowSliderFill(const engine::Slider& slider);

// One stat of a car as three bars on one scale (now, after one more stage of the chosen upgrade,
// the best with fitted parts) with the number counting up and the gain of one stage as "+n".
class CarStatSlider_Base : public CarUI_ElementBase {
public:
    engine::WeakRef<engine::Slider> actualValueSlider;
    engine::WeakRef<engine::Slider> valueWithUpgradeSlider;
    engine::WeakRef<engine::Slider> maxValueSlider;
    engine::WeakRef<engine::Text> valueText;
    engine::WeakRef<engine::Text> statEffectValueText;
    Common::CarUpgradeType activeUpgradeType = Common::CarUpgradeType::ENGINE;
    engine::WeakRef<TextAnimator> textAnimator;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetActiveCarValues() override;
    void SetActiveUpgradeType(Common::CarUpgradeType type);
    void RemapReferences(const engine::CloneMap& map) override;

    virtual std::pair<float, float> GetSliderMinMaxValues() = 0;
    virtual CarStatSliderValues GetSliderValues() = 0;
    virtual float GetEffectValueByActiveUpgradeType() = 0;

protected:
    CarStatSlider_Base() = default;
    CarStatSlider_Base(const CarStatSlider_Base& other) = default;

    void UpdateSliders();
    void UpdateEffectText();

private:
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
    void OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot,
                         CarSystem::PerformancePart* part);
    void OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot);
};

} // namespace Zentavo::UI
