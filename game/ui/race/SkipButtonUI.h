#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace Zentavo::UI {

// The button that skips the opening film of a race. It hides while the game is paused and goes away
// with the film; a press hides it and asks the race to skip the film.
class SkipButtonUI final : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::GameObject> skipButton;

    void OnEnable() override;
    void OnDisable() override;

    void OnSkipClicked();
    // The engine button of skipButton, when it is shown.
    engine::Button* ShownButton() const;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnPauseGame(bool isPaused);
    void OnPreRaceCinematicFinished();

    bool listening = false;
    bool finished = false;
};

} // namespace Zentavo::UI
