#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class Text;
}

namespace Zentavo::Common {
class IntVariable;
}

namespace Zentavo::UI {

// The player's place in the race and the size of the field ("2/8"), refreshed whenever the race's
// positions are recomputed.
class RacePositionsUI final : public ElementBase {
public:
    Common::IntVariable* myCarPosition = nullptr;
    int totalCarCount = 1;
    engine::WeakRef<engine::Text> racePositionsText;
    engine::WeakRef<engine::Text> positionLabelText;
    engine::WeakRef<engine::Text> positionSlashText;
    engine::WeakRef<engine::Text> totalCarCountText;

    RacePositionsUI() = default;
    RacePositionsUI(const RacePositionsUI&) = default;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void EventManager_OnUpdatePositionTexts();

private:
    void SetShown(bool shown);
};

} // namespace Zentavo::UI
