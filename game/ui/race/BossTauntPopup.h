#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "game/shell/ui/PopUpBase.h"

namespace Zentavo::CarSystem {
class Boss_Driver_SO;
}

namespace Zentavo::UI {

class BossTauntPopupInfo;

// Whose line the boss speaks: before the race, after the boss won (the player lost), after the boss
// lost (the player won).
enum class BossMessageType : int { BeforeRace = 0, RaceWin = 1, RaceLose = 2 };

// What the boss popup shows.
struct BossTauntPopupData {
    const CarSystem::Boss_Driver_SO* BossDriver = nullptr;
    BossMessageType bossMessageType = BossMessageType::BeforeRace;
};

// The career boss's portrait, name and line. Before a race its button loads the race; after one it
// only closes (the game-over view is already behind it, or the player is back in the menus).
class BossTauntPopup final : public PopUpBaseWithData<BossTauntPopupData> {
public:
    engine::WeakRef<BossTauntPopupInfo> bossTauntPopupInfo;
    engine::WeakRef<engine::Button> nextButton;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnNextButtonClick();

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool closing = false;
};

} // namespace Zentavo::UI
