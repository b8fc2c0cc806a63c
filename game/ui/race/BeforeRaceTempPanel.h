#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Ease.h"
#include "game/foundation/common/CarEnums.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace Zentavo::UI {

// Holds some HUD items off screen while the opening film runs: on its first frame it takes them
// under itself, hidden and mirrored out of view; in a drag race they slide in when the film ends;
// at the start they go back to their own places and the panel goes.
class BeforeRaceTempPanel final : public engine::MonoBehaviour {
public:
    struct ItemDetailsToBeMoved {
        engine::WeakRef<engine::Transform> self;
        engine::WeakRef<engine::Transform> parent;
        int childIndexInOriginalPosition = 0;
        engine::WeakRef<engine::RectTransform> _selfRectTransform;

        engine::Transform* SelfTransform() const { return self.get(); }
        engine::RectTransform* SelfRectTransform() const { return _selfRectTransform.get(); }
        engine::GameObject* SelfGameObject() const;
    };

    std::vector<engine::WeakRef<engine::Transform>> itemsToMove;
    std::vector<engine::WeakRef<engine::GameObject>> gasPedalItems;
    float showingItemDuration = 1.0f;
    engine::Ease showingItemEase = engine::Ease::OutQuad;
    std::vector<ItemDetailsToBeMoved> detailsToMove;
    // The race's type; the active race's when not set.
    std::optional<Common::RaceType> raceType;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPreRaceCinematicFinished();
    void OnRaceStarted();
    void Unsubscribe();

    bool listeningToFilm = false;
    bool listeningToStart = false;
};

} // namespace Zentavo::UI
