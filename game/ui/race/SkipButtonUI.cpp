/*
 * Ties a button to two game-wide events and to its own click for as long as the component is
 * enabled. Pausing hides the button and resuming shows it, until the end of the cinematic sets
 * finished; from then on pause events leave it alone. A click does not set finished itself: it
 * hides the button and passes the request on through RaceEvents.
 */
#include "game/ui/race/SkipButtonUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::UI {

using RaceEvents = InGameSystem::Events::EventManager;

void SkipButtonUI::OnEnable() {
    // The flag keeps a repeated enable from subscribing the same handlers twice, and lets a
    // disable without a prior enable do nothing.
    if (listening) {
        return;
    }
    Common::EventManager::OnPauseGame.Subscribe(this, &SkipButtonUI::OnPauseGame);
    RaceEvents::OnPreRaceCinematicFinished.Subscribe(this, &SkipButtonUI::OnPreRaceCinematicFinished);
    if (engine::GameObject* button = skipButton.get()) {
        if (auto* press = button->GetComponent<engine::Button>()) {
            press->onClick.Subscribe(this, &SkipButtonUI::OnSkipClicked);
        }
    }
    listening = true;
}

void SkipButtonUI::OnDisable() {
    if (!listening) {
        return;
    }
    Common::EventManager::OnPauseGame.Unsubscribe(this, &SkipButtonUI::OnPauseGame);
    RaceEvents::OnPreRaceCinematicFinished.Unsubscribe(this, &SkipButtonUI::OnPreRaceCinematicFinished);
    if (engine::GameObject* button = skipButton.get()) {
        if (auto* press = button->GetComponent<engine::Button>()) {
            press->onClick.Unsubscribe(this, &SkipButtonUI::OnSkipClicked);
        }
    }
    listening = false;
}

void SkipButtonUI::OnPauseGame(bool isPaused) {
    if (engine::GameObject* button = skipButton.get(); button != nullptr && !finished) {
        button->SetActive(!isPaused);
    }
}

void SkipButtonUI::OnPreRaceCinematicFinished() {
    // Once this is set, a later resume cannot bring the button back.
    finished = true;
    if (engine::GameObject* button = skipButton.get()) {
        button->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void SkipButtonUI::OnSkipClicked() {
    if (engine::GameObject* button = skipButton.get()) {
        button->SetActive(false);
    }
    RaceEvents::SkipCinematic();
}

engine::Button* SkipButtonUI::ShownButton() const {
    engine::GameObject* button = skipButton.get();
    // A button under an inactive parent counts as not shown, even if its own active flag is on.
    if (button == nullptr || !button->activeInHierarchy()) {
        return nullptr;
    }
    return button->GetComponent<engine::Button>();
}

void SkipButtonUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(skipButton);
}

} // namespace Zentavo::UI
