#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/garage/CarInfoBaseUI.h"
#include "game/ui/garage/CarUI_ElementBase.h"

namespace Zentavo::UI {

// A car the career hands out on beating one of its bosses, shown under that boss's progress mark
// with what kind of car it is; a car the player already owns shows dimmed.
class CarRewardInCareerView final : public CarUI_ElementBase {
public:
    CarRewardInCareerView() = default;
    CarRewardInCareerView(const CarRewardInCareerView& other) = default;

    engine::WeakRef<engine::Text> rewardDesc;
    CarInfoBaseUI carInfoBaseUI;
    engine::WeakRef<engine::CanvasGroup> canvasGroup;

    void SetActiveCarValues() override;
    void OnDisableInit() override;

    // The translation key of the line under a reward car: its race type's name and "_CAR".
    static std::string RewardDescKey(const CarSystem::CarDatabase_SO& car);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
