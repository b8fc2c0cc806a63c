#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"

#include <array>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Zentavo::UI {

// The car-unlock scene's panel coming in once the car's reveal has played: the item groups slide in
// from the left one after another and, when the car came for a star, the new star flies onto its
// place. Listens while the engine has it enabled; each reveal starts it anew.
class CarUnlockSceneUIAnimationManager final : public engine::MonoBehaviour {
public:
    struct ItemGroup {
        std::vector<engine::WeakRef<engine::RectTransform>> items;
    };

    float animationDurationPerItemGroup1 = 0.4f;
    float animationDurationPerItemGroup2 = 0.2f;
    float animationDurationPerItemGroup3 = 0.1f;
    float offsetX = 300.0f;
    engine::Ease animationEase1 = engine::Ease::OutBack;
    engine::Ease animationEase2 = engine::Ease::OutQuad;
    // Group 0 moves item 0, group 1 items 0 and 1, groups 2 and 3 items 0 to 2.
    std::array<ItemGroup, 4> itemGroups;
    float starAnimationDelayDuration = 0.5f;
    float starFadeDuration = 0.5f;
    float starScaleDuration = 0.5f;
    float starMaxScale = 20.0f;
    engine::Ease starFadeEase = engine::Ease::OutQuad;
    engine::Ease starScaleEase = engine::Ease::OutQuad;
    engine::WeakRef<engine::RectTransform> starRectTransform;
    engine::WeakRef<engine::Image> starImage;
    // The panel's star places, by star index.
    std::vector<engine::WeakRef<engine::Image>> starsImages;

    CarUnlockSceneUIAnimationManager() = default;
    CarUnlockSceneUIAnimationManager(const CarUnlockSceneUIAnimationManager& other);

    void OnEnable() override;
    void OnDisable() override;

    void OnCarUnlockTimelineCompleted();
    // The star place the flying star went to last; -1 before any.
    int StarTarget() const { return starTarget; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void StarAnimation();
    engine::Routine PlayStarSoundLater(float seconds);
    engine::TweenHandle Slide(engine::RectTransform& item, engine::Vector2 to, float duration,
                              engine::Ease ease);

    engine::SequenceHandle itemSequence;
    engine::SequenceHandle starSequence;
    int starTarget = -1;
};

} // namespace Zentavo::UI
