/*
 * Flashes a screen image when the player's own car is reset; resets of other cars leave it
 * untouched. The handler is subscribed on enable and dropped on disable, and each accepted reset
 * replaces the tween still running on the image.
 */
#include "game/ui/race/hud/CarResetUI.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"

namespace Zentavo::UI {

namespace {
using RaceEvents = InGameSystem::Events::EventManager;
}

void CarResetUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    RaceEvents::OnResetCar.Subscribe(this, &CarResetUI::EventManager_OnResetCar);
}

void CarResetUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    RaceEvents::OnResetCar.Unsubscribe(this, &CarResetUI::EventManager_OnResetCar);
}

void CarResetUI::EventManager_OnResetCar(engine::Transform* car) {
    const CarSystem::CarDatabase_SO* player =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->SelectedCarDatabase() : nullptr;
    engine::Image* flash = image.get();
    if (flash == nullptr || player == nullptr || car == nullptr || player->RuntimeTransform() != car) {
        return;
    }
    // The tween can outlive the image, so its callbacks hold a weak reference and test it on each
    // call.
    engine::WeakRef<engine::Image> target(flash);
    const auto getter = [target] { return target ? target->color.a : 0.0f; };
    const auto setter = [target](float a) {
        if (target) {
            target->color.a = a;
        }
    };
    const auto alive = [target] { return static_cast<bool>(target); };
    // Two sequences would write the same alpha in turn, so the old one goes first. A reset while
    // the image is at alpha 0.6 then rises from 0.6, not from 0.
    engine::TweenManager::KillTweensOf(flash);
    auto sequence = engine::TweenManager::CreateSequence();
    sequence.Append(engine::TweenManager::To<float>(getter, setter, 1.0f, FlashInSeconds))
        .Append(engine::TweenManager::To<float>(getter, setter, 0.0f, FlashOutSeconds))
        .SetTarget(flash, alive);
}

} // namespace Zentavo::UI
