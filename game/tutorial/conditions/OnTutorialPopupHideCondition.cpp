/*
 * Two step conditions: one raises a flag from the popup-closed event, the other adds up frame time
 * each time it is asked.
 */
#include "game/tutorial/conditions/OnTutorialPopupHideCondition.h"

#include "engine/core/Time.h"
#include "game/tutorial/popups/TutorialUIEventManager.h"

namespace Zentavo::Tutorial {

void OnTutorialPopupHideCondition::OnEnableInit(TutorialStepGraph&) {
    isPopupClosed = false;
    using Hub = UI::Tutorial::EventManager;
    using Handler = decltype(Hub::OnTutorialPopupClosed)::Handler;
    subscription = Hub::OnTutorialPopupClosed.SubscribeScoped(
        Handler::Keyed(this, [this](const UI::Tutorial::TutorialPopupData&) { isPopupClosed = true; }));
}

bool OnWaitSecondsCondition::IsConditionMet() {
    // Unscaled time still counts while the game's time scale is zero.
    timer += engine::Time::unscaledDeltaTime;
    // Strictly greater: a sum of exactly seconds is not yet enough.
    return timer > seconds;
}

} // namespace Zentavo::Tutorial
