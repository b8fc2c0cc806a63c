#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"
#include "game/ui/garage/CarInfoBaseUI.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Zentavo::UI {

// The car-unlock scene's view: the car that was unlocked, or starred up, with a Next that
// completes a star-up and goes back where the player came from. The headers are translated.
class CarUnlockSceneMainViewManager final : public ViewManagerBase {
public:
    static constexpr const char* UnlockHeaderKey = "CAR_UNLOCKED";
    static constexpr const char* StarUpHeaderKey = "STAR_UP_COMPLETE";

    engine::WeakRef<engine::Text> headerText;
    CarInfoBaseUI carInfoUI;
    engine::WeakRef<engine::Button> nextButton;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void Next();
    // Whoever opened the scene says whether the car came for its next star.
    static bool IsStarUpVisit();

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
