/*
 * Shows how many cards the active car has toward its next step, as a bar and as text. Every
 * refresh goes through SetActiveCarValues, which rereads the car, so the handlers need only check
 * that the event concerns the shown car. Star and card events are heard between enable and
 * disable.
 */
#include "game/ui/garage/CardCountProgressorUI.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/ui/garage/CarStatSlider_Base.h"

namespace Zentavo::UI {

using CarEvents = CarSystem::EventManager;

void CardCountProgressorUI::FirstInit() {
    // No check is needed here, as SetActiveCarValues returns when there is no car.
    SetActiveCarValues();
}

void CardCountProgressorUI::OnEnableInit() {
    // The base call redraws the stored car, so cards earned while the widget was disabled show up.
    CarUI_ElementBase::OnEnableInit();
    CarEvents::OnCarStarEarned.Subscribe(this, &CardCountProgressorUI::OnCarStarEarned);
    CarEvents::OnCarDatabaseCardEarned.Subscribe(this, &CardCountProgressorUI::OnCarCardEarned);
}

void CardCountProgressorUI::OnDisableInit() {
    CarUI_ElementBase::OnDisableInit();
    CarEvents::OnCarStarEarned.Unsubscribe(this, &CardCountProgressorUI::OnCarStarEarned);
    CarEvents::OnCarDatabaseCardEarned.Unsubscribe(this, &CardCountProgressorUI::OnCarCardEarned);
}

void CardCountProgressorUI::SetActiveCarValues() {
    const CarSystem::CarDatabase_SO* car = activeCar;
    if (car == nullptr) {
        return;
    }
    engine::Text* text = cardCountText.get();
    // Tested first because a maxed-out car has no next step to look up.
    if (car->GetStarUpStatus() == Common::StarUpStatus::MAX_OUT) {
        if (text != nullptr) {
            text->SetText("MAX");
        }
        return;
    }
    // The locked flag goes into the lookup with the class and stars, so the count needed can
    // differ between unlocking and starring up.
    const bool locked = car->CardUnlockStatus() == Common::CardUnlockStatus::LOCKED;
    const int needed = CarSystem::CarSystemConstantsHolder_SO::Instance()
                           ->UnlockSystemConstants()
                           .GetRequiredCardCountForNextStep(car->CarClass(), locked, car->StarsEarned());
    const int count = car->GetCardCountInCurrentProgress();
    if (engine::Slider* bar = slider.get()) {
        // The bar runs from 0 to the cards needed: with 12 of 20 the range is 0 to 20, the value
        // 12 and the text "12/20". The fill is refreshed last because it reads the slider's
        // result.
        bar->SetRange(0.0f, static_cast<float>(needed));
        bar->SetValueWithoutNotify(static_cast<float>(count));
        ShowSliderFill(*bar);
    }
    if (text != nullptr) {
        text->SetText(std::to_string(count) + "/" + std::to_string(needed));
    }
}

void CardCountProgressorUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(slider);
    map.Remap(cardCountText);
}

void CardCountProgressorUI::OnCarStarEarned(CarSystem::CarDatabase_SO* car) {
    if (car != nullptr && car == activeCar) {
        SetActiveCarValues();
    }
}

// The event's count is ignored, since the refresh reads the current progress from the car.
void CardCountProgressorUI::OnCarCardEarned(CarSystem::CarDatabase_SO* car, int) {
    if (car != nullptr && car == activeCar) {
        SetActiveCarValues();
    }
}

} // namespace Zentavo::UI
