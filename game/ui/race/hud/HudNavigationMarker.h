#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "game/shell/ui/ElementBaseUpdate.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

// The marker of the rival to beat: over the rival's car while it is in view, at the edge of the
// screen towards it while it is not. It finds the rival and the player's car itself once they are
// on the track, and stays hidden without a rival.
class HudNavigationMarker final : public ElementBaseUpdate {
public:
    static constexpr float EdgeMargin = 72.0f;
    static constexpr float HeightAboveCar = 1.6f;

    engine::WeakRef<engine::RectTransform> area;
    engine::WeakRef<engine::RectTransform> onScreenIcon;
    engine::WeakRef<engine::RectTransform> offScreenIcon;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    HudNavigationMarker() = default;
    HudNavigationMarker(const HudNavigationMarker&) = default;

    // Where a point of the view falls on the marker's area (0, 0 at its centre), and whether it is
    // in view at all. Points behind the camera are mirrored, so the edge marker points the right way.
    static engine::Vector2 ViewportToArea(float ndcX, float ndcY, bool behind, engine::Vector2 areaSize,
                                          bool* inView);

    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

private:
    void Show(bool onScreen, engine::Vector2 at);
    void Hide();

    engine::WeakRef<engine::Transform> target;
};

} // namespace Zentavo::UI
