#pragma once

#include "engine/ui/Text.h"
#include "game/shell/ui/Button_Base.h"

namespace Zentavo::UI {

// A garage place the player has not opened yet; a tap explains how many more cars open it.
class LockedGarageButton : public Button_Base {
public:
    static constexpr const char* TutorialNodeName = "LockedGarage";
    // How faint a locked place's number is drawn.
    static constexpr float LockedNumberAlpha = 0.3f;

    LockedGarageButton() = default;
    LockedGarageButton(const LockedGarageButton& other)
        : Button_Base(other), text(other.text), index(other.index) {}

    engine::WeakRef<engine::Text> text;
    int index = 0;

    void Init(int garageIndex);
    void OnClick() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // How many more unlocked cars open the garage of that index.
    static int RequiredCars(int garageIndex, int unlockedCars);
};

} // namespace Zentavo::UI
