#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/garage/CarUI_ElementBase.h"

namespace Zentavo::UI {

// A car's card collection toward its next unlock or star: a bar and "count/needed", or "MAX" at
// the top star.
class CardCountProgressorUI : public CarUI_ElementBase {
public:
    CardCountProgressorUI() = default;
    CardCountProgressorUI(const CardCountProgressorUI& other) = default;

    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::Text> cardCountText;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetActiveCarValues() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnCarStarEarned(CarSystem::CarDatabase_SO* car);
    void OnCarCardEarned(CarSystem::CarDatabase_SO* car, int count);
};

} // namespace Zentavo::UI
