#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/ui/race/CategoryButton.h"

namespace Zentavo::CarSystem {
class Boss_Driver_SO;
}

namespace Zentavo::UI {

// The career's button on the map: a category button that also shows the boss to beat (the boss of
// the next race, or the last boss, dimmed, once the career is finished).
class CareerCategoryButton final : public CategoryButton {
public:
    engine::WeakRef<engine::Image> bossImage;
    engine::Color inactiveColor{0.45f, 0.45f, 0.45f, 1.0f};

    void OnEnableInit() override;
    void OnDisableInit() override;

    // The boss of the category's next race, or of its last race when it is finished; nullptr when
    // that race has no boss as its first opponent.
    static const CarSystem::Boss_Driver_SO* BossToBeat(const CarSystem::RaceCategoryListHolder_SO& category);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
