/*
 * Drives a group of stat bars as one widget and draws nothing itself. Enable, disable and car
 * changes go to each live bar, while the upgrade type goes to the four stat bars only. Each bar
 * then refreshes itself and listens for upgrade and part events on its own.
 */
#include "game/ui/garage/CarStatSlidersUI.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/events/CarSystemEventManager.h"

namespace Zentavo::UI {

using CarEvents = CarSystem::EventManager;

// The list is rebuilt on each call from the weak references, so missing or destroyed bars drop
// out. Use the raw pointers at once and don't keep them.
std::vector<CarStatSlider_Base*> CarStatSlidersUI::StatSliders() const {
    std::vector<CarStatSlider_Base*> sliders;
    for (const auto* slider : {&topSpeedSlider, &accelerationSlider, &nitroSlider, &handlingSlider}) {
        if (CarStatSlider_Base* alive = slider->get()) {
            sliders.push_back(alive);
        }
    }
    return sliders;
}

std::vector<CarStatSlider_Base*> CarStatSlidersUI::AllSliders() const {
    std::vector<CarStatSlider_Base*> sliders = StatSliders();
    if (CarDPSSlider* dps = dpsSlider.get()) {
        sliders.push_back(dps);
    }
    return sliders;
}

void CarStatSlidersUI::OnEnableInit() {
    // The base call fills nothing here, as SetActiveCarValues is empty; the bars fill themselves
    // in their own OnEnableInit.
    CarUI_ElementBase::OnEnableInit();
    for (CarStatSlider_Base* slider : AllSliders()) {
        slider->OnEnableInit();
    }
    CarEvents::OnCarStarEarned.Subscribe(this, &CarStatSlidersUI::OnCarStarEarned);
}

void CarStatSlidersUI::OnDisableInit() {
    CarUI_ElementBase::OnDisableInit();
    for (CarStatSlider_Base* slider : AllSliders()) {
        if (slider->Enabled()) {
            slider->OnDisableInit();
        }
    }
    CarEvents::OnCarStarEarned.Unsubscribe(this, &CarStatSlidersUI::OnCarStarEarned);
}

// With updateView false the bars only store the car and draw it at their next enable.
void CarStatSlidersUI::SetActiveCar(CarSystem::CarDatabase_SO* car, bool updateView) {
    CarUI_ElementBase::SetActiveCar(car, updateView);
    for (CarStatSlider_Base* slider : AllSliders()) {
        slider->SetActiveCar(car, updateView);
    }
}

void CarStatSlidersUI::SetActiveUpgradeType(Common::CarUpgradeType type) {
    // The drift-points bar is left out and keeps its own activeUpgradeType.
    for (CarStatSlider_Base* slider : StatSliders()) {
        slider->SetActiveUpgradeType(type);
    }
}

void CarStatSlidersUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(topSpeedSlider);
    map.Remap(accelerationSlider);
    map.Remap(nitroSlider);
    map.Remap(handlingSlider);
    map.Remap(dpsSlider);
}

void CarStatSlidersUI::OnCarStarEarned(CarSystem::CarDatabase_SO* car) {
    for (CarStatSlider_Base* slider : AllSliders()) {
        slider->SetActiveCar(car, true);
    }
}

} // namespace Zentavo::UI
