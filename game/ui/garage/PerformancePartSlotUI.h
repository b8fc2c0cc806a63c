#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zentavo::CarSystem {
class PerformancePart;
}

namespace Zentavo::UI {

// A performance part as a chip, in a slot or a list: its class, rarity and maker.
class PerformancePartSlotUI : public engine::MonoBehaviour {
public:
    PerformancePartSlotUI() = default;
    PerformancePartSlotUI(const PerformancePartSlotUI& other) = default;

    engine::WeakRef<engine::Text> classText;
    engine::WeakRef<engine::Text> rarityText;
    engine::WeakRef<engine::Image> classBG;
    engine::WeakRef<engine::Image> rarityImage;
    engine::WeakRef<engine::Image> performancePartIcon;
    engine::WeakRef<engine::Image> manufacturerIcon;
    engine::WeakRef<engine::Text> manufacturerText;
    engine::WeakRef<engine::GameObject> appliedVfx;

    virtual void Init(const CarSystem::PerformancePart& part);
    // The fitting effect, with its sound when it starts.
    void EnableAnimation(bool value);
    void RemapReferences(const engine::CloneMap& map) override;
};

// The free copies of a part, "x2".
struct PerformancePartDetailUI {
    engine::WeakRef<engine::Text> countText;

    void Init(const CarSystem::PerformancePart& part);
};

} // namespace Zentavo::UI
