#include "game/ui/race/hud/CarPositionsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/checkpoints/CheckPoints_Base.h"

namespace Zentavo::UI {

namespace {
using RaceEvents = InGameSystem::Events::EventManager;
}

void CarPositionsUI::FirstInit() {
    for (CarSliderUI& car : sliders) {
        if (engine::Slider* slider = car.slider.get()) {
            slider->SetValueWithoutNotify(slider->minValue());
            car.handlePos = slider->minValue();
        }
    }
    if (engine::Slider* road = roadUI.get()) {
        roadLength = road->maxValue();
    }
}

void CarPositionsUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    RaceEvents::OnCheckPointFoundByRaycast.Subscribe(
        this, &CarPositionsUI::EventManager_OnCheckPointFoundByRaycast);
    RaceEvents::OnCheckPointPassed.Subscribe(this, &CarPositionsUI::EventManager_OnCheckPointPassed);
}

void CarPositionsUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    RaceEvents::OnCheckPointFoundByRaycast.Unsubscribe(
        this, &CarPositionsUI::EventManager_OnCheckPointFoundByRaycast);
    RaceEvents::OnCheckPointPassed.Unsubscribe(this, &CarPositionsUI::EventManager_OnCheckPointPassed);
}

// The cars are spawned after the HUD is up: they are bound when the first checkpoint news comes.
void CarPositionsUI::BindCars() {
    if (activeRaceVariablesHolder == nullptr) {
        return;
    }
    if (!sliders.empty() && !sliders[0].carTransform && activeRaceVariablesHolder->SelectedCarDatabase()) {
        sliders[0].carTransform = activeRaceVariablesHolder->SelectedCarDatabase()->RuntimeTransform();
    }
    if (sliders.size() > 1 && !sliders[1].carTransform) {
        engine::Transform* rival = activeRaceVariablesHolder->GetOpponentAITransform();
        sliders[1].carTransform = rival;
        if (engine::Slider* slider = sliders[1].slider.get()) {
            slider->gameObject()->SetActive(rival != nullptr);
        }
    }
}

// The number of checkpoints of the track's chain; 0 without a chain.
int CarPositionsUI::ChainLength() const {
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    const auto* chain =
        registry != nullptr
            ? dynamic_cast<const InGameSystem::CheckPoints_Base*>(registry->StandardCheckPointColliders())
            : nullptr;
    return chain != nullptr ? chain->CheckPointColliders().TotalCheckpointCount() : 0;
}

void CarPositionsUI::EventManager_OnCheckPointFoundByRaycast(engine::Transform* /*car*/, int foundIndex) {
    BindCars();
    // The checkpoints still ahead of the car. A grid behind the line of a looped track finds the
    // chain's last checkpoint first: the whole chain is then ahead.
    const int length = ChainLength();
    cpCount = length - foundIndex - 1;
    if (cpCount <= 0) {
        cpCount = length;
    }
    unitRoadLength = cpCount > 0 ? roadLength / static_cast<float>(cpCount) : 0.0f;
}

void CarPositionsUI::EventManager_OnCheckPointPassed(engine::Transform* car, int /*index*/) {
    BindCars();
    if (unitRoadLength <= 0.0f) {
        // The cars found their first checkpoint before the HUD listened: counted from the start.
        EventManager_OnCheckPointFoundByRaycast(car, 0);
    }
    if (car == nullptr || unitRoadLength <= 0.0f) {
        return;
    }
    for (CarSliderUI& slider : sliders) {
        if (slider.carTransform.get() == car) {
            slider.SetSlider(unitRoadLength, carIconLerpTime);
        }
    }
}

} // namespace Zentavo::UI
