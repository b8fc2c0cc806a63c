#include "game/ui/race/gameover/FinishLine3DUIView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"

namespace Zentavo::UI {

namespace {
constexpr float BannerSeconds = 0.35f;
}

void FinishLine3DUIView::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    showsWin = race != nullptr && race->IsAllObjectivesSuccess();
    _current3D = showsWin ? gameOver3dWin : gameOver3dLose;
    if (engine::GameObject* other = (showsWin ? gameOver3dLose : gameOver3dWin).get()) {
        other->SetActive(false);
    }
    if (showsWin) {
        const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
        if (Common::AudioPlayerRace_SO* audio =
                registry != nullptr ? registry->AudioPlayerRace_SO() : nullptr) {
            audio->PlayYouWin();
        }
    }
    if (engine::GameObject* current = _current3D.get()) {
        current->SetActive(true);
    }
    RestartAnimator();
}

void FinishLine3DUIView::RestartAnimator() {
    engine::GameObject* current = _current3D.get();
    if (current == nullptr) {
        return;
    }
    engine::Transform* banner = current->transform();
    engine::WeakRef<engine::Transform> target(banner);
    banner->SetLocalScale(engine::Vector3{0.0f, 0.0f, 0.0f});
    engine::TweenManager::KillTweensOf(banner);
    engine::TweenManager::To<engine::Vector3>(
        [target] { return target ? target->localScale() : engine::Vector3::one(); },
        [target](engine::Vector3 scale) {
            if (target) {
                target->SetLocalScale(scale);
            }
        },
        engine::Vector3::one(), BannerSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaledTime()
        .SetTarget(banner, [target] { return static_cast<bool>(target); });
}

} // namespace Zentavo::UI
