#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <string_view>

namespace engine {
class Animator;
class GameObject;
class VirtualCamera;
} // namespace engine

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
class CameraRigGameOverFinishLine;
} // namespace Zentavo::InGameSystem

namespace Zentavo::UI {

class ConfettiParticles;

// The finish-line banner behind the game-over screen: the win banner with its animation, the
// fanfare and the confetti after a win, the lose banner with its own animation after a loss. It
// takes over the race's finish-line camera; after a drift race that camera films the car from its
// side with a long lens.
class FinishLine3DUIView final : public ViewManagerBase {
public:
    static constexpr std::string_view GameOverState = "GameOver";
    // The animation event of the win clip that bursts the confetti.
    static constexpr std::string_view RestartParticlesEvent = "RestartParticles";
    // Where the finish-line camera stands after a drift race, in the player's car's frame, and its
    // field of view.
    static constexpr engine::Vector3 DriftCameraOffset{-2.94f, 2.86f, 0.0f};
    static constexpr float DriftCameraFieldOfView = 24.0f;

    engine::WeakRef<engine::GameObject> gameOver3dWin;
    engine::WeakRef<engine::GameObject> gameOver3dLose;
    engine::WeakRef<engine::Animator> winAnimator;
    engine::WeakRef<engine::Animator> loseAnimator;
    engine::WeakRef<ConfettiParticles> winParticle;
    // The race's finish-line camera; the race scene's own when not set.
    engine::WeakRef<InGameSystem::CameraRigGameOverFinishLine> finishLine3DCamera;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    FinishLine3DUIView() = default;
    FinishLine3DUIView(const FinishLine3DUIView&) = default;

    void FirstInit() override;
    void OnEnableInit() override;

    // Plays the current banner's "GameOver" clip again from its start.
    void RestartAnimator();
    // Bursts the current confetti again from its start.
    void RestartParticles();
    bool ShowsWin() const { return showsWin; }
    // The finish-line camera's view of the drift finish, or nullptr when there is none.
    engine::VirtualCamera* DriftFinishCamera() const;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void TakeOverFinishLineCamera(bool drift);

    engine::WeakRef<engine::GameObject> _current3D;
    engine::WeakRef<engine::Animator> _currentAnimator;
    engine::WeakRef<ConfettiParticles> _currentParticle;
    bool showsWin = false;
};

} // namespace Zentavo::UI
