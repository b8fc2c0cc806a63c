#pragma once

#include "game/shell/ui/Button_Base.h"
#include "game/ui/garage/PerformancePartSlotUI.h"
#include "game/ui/garage/SelectPerformancePartPopUpData.h"

#include <functional>

namespace Zentavo::UI {

// A part in the part-choice popup: a tap fits it into the chosen slot and closes the popup.
class PerformancePartInPopUpUI : public Button_Base {
public:
    PerformancePartInPopUpUI() = default;
    PerformancePartInPopUpUI(const PerformancePartInPopUpUI& other)
        : Button_Base(other), performancePartDetailUI(other.performancePartDetailUI),
          performancePartSlotUI(other.performancePartSlotUI) {}

    PerformancePartDetailUI performancePartDetailUI;
    engine::WeakRef<PerformancePartSlotUI> performancePartSlotUI;
    SelectPerformancePartPopUpData selectPerformancePartPopUpData;
    CarSystem::PerformancePart* performancePart = nullptr;
    // Hides the popup once the part is fitted.
    std::function<void()> popUp;

    void Init(CarSystem::PerformancePart& part, const SelectPerformancePartPopUpData& data,
              std::function<void()> close);
    void OnClick() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
