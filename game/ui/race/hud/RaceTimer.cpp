/*
 * Turns the race clock's current time into three texts and writes them to the labels, at first
 * init and again on each tick. It keeps no time of its own, so the display follows whatever the
 * clock holds.
 */
#include "game/ui/race/hud/RaceTimer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/text/StringHelper.h"
#include "game/race/RaceClock.h"

namespace Zentavo::UI {

std::array<std::string, 3> RaceTimer::TimerTexts(float seconds) {
    const int whole = static_cast<int>(seconds);
    // Both casts cut off rather than round: 83.25 seconds gives 1 minute, 23 seconds and 25
    // hundredths. Minutes are not wrapped into hours, so 3660 seconds gives 61 minutes.
    const int hundredths = static_cast<int>(seconds * 100.0f) % 100;
    return {Common::StringHelper::NumberDoubleDigit(whole / 60),
            Common::StringHelper::NumberDoubleDigit(whole % 60),
            Common::StringHelper::NumberDoubleDigit(hundredths)};
}

void RaceTimer::FirstInit() {
    ShowTime();
}

void RaceTimer::OnEnableInit() {
    ElementBaseUpdate::OnEnableInit();
    SetShown(true);
}

void RaceTimer::OnDisableInit() {
    ElementBaseUpdate::OnDisableInit();
    SetShown(false);
}

void RaceTimer::UpdateInit(float /*deltaTime*/) {
    ShowTime();
}

void RaceTimer::ShowTime() {
    const InGameSystem::RaceClock* clock = raceClock.get();
    // Without a clock the time counts as zero.
    const auto texts = TimerTexts(clock != nullptr ? clock->CurrentTime() : 0.0f);
    // The order must match that of TimerTexts, as the two arrays are paired by index.
    const engine::WeakRef<engine::Text>* labels[] = {&timerMinText, &timerSecText, &timerMiliText};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (engine::Text* label = labels[i]->get()) {
            label->SetText(texts[i]);
        }
    }
}

void RaceTimer::SetShown(bool shown) {
    for (const auto* label : {&timerMinText, &timerSecText, &timerMiliText}) {
        if (engine::Text* alive = label->get()) {
            alive->gameObject()->SetActive(shown);
        }
    }
    for (const auto& object : otherRelatedTransformsToShow) {
        if (engine::GameObject* alive = object.get()) {
            alive->SetActive(shown);
        }
    }
}

} // namespace Zentavo::UI
