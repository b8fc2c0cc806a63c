#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "game/shell/ui/ElementBase.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

class RewardCardUI;

// A car's reward card, shown to invite the player to collect more of its cards: a tap tells where
// they can be won.
class CarCardAddUI : public ElementBase {
public:
    CarCardAddUI() = default;
    CarCardAddUI(const CarCardAddUI& other) = default;

    // The reward card drawn for the car.
    engine::WeakRef<RewardCardUI> rewardCard;
    engine::WeakRef<engine::Button> button;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Init(CarSystem::CarDatabase_SO* car);
    void OnClick();

    CarSystem::CarDatabase_SO* Car() const { return carDatabase; }

private:
    CarSystem::CarDatabase_SO* carDatabase = nullptr;
};

} // namespace Zentavo::UI
