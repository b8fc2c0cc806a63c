#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"
#include "game/ui/race/hud/CarSliderUI.h"

#include <vector>

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

// The progress of the player (first marker) and of the rival to beat (second marker) along the
// road, one step per checkpoint passed, the step being the road's share of one of the checkpoints
// ahead of the car when it found its first one. The rival marker follows only the objective's opponent,
// so the other cars of the field never move it; without such an opponent it is hidden.
class CarPositionsUI final : public ElementBase {
public:
    std::vector<CarSliderUI> sliders;
    int cpCount = 0;
    float roadLength = 1.0f;
    float unitRoadLength = 0.0f;
    engine::WeakRef<engine::Slider> roadUI;
    float carIconLerpTime = 0.3f;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    CarPositionsUI() = default;
    CarPositionsUI(const CarPositionsUI&) = default;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void EventManager_OnCheckPointFoundByRaycast(engine::Transform* car, int foundIndex);
    void EventManager_OnCheckPointPassed(engine::Transform* car, int index);

private:
    void BindCars();
    int ChainLength() const;
};

} // namespace Zentavo::UI
