#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/PopUpBase.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

class LayoutHelperManager;
class WhereToGetButton;

// The car whose cards the player looks for.
struct WhereToGetPopUpData {
    CarSystem::CarDatabase_SO* CarDatabase = nullptr;
};

// Where the cards of a car can be won: one button per source (a race), each leading there. The
// buttons are made each time the popup shows and removed when it hides, so they never pile up.
class WhereToGetPopUp final : public PopUpBaseWithData<WhereToGetPopUpData> {
public:
    engine::WeakRef<engine::Text> headerText;
    engine::WeakRef<engine::Transform> contentTransform;
    // The layout each source's button is made from (content/ui/<name>.json).
    std::string whereToGetButtonPrefab = "WhereToGetButton";
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;

    void OnEnableInit() override;
    void OnDisableInit() override;

    const std::vector<engine::WeakRef<WhereToGetButton>>& Buttons() const { return buttons; }
    // The close button's answer.
    void Close() { HideSelf(); }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<engine::WeakRef<WhereToGetButton>> buttons;
};

} // namespace Zentavo::UI
