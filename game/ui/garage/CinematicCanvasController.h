#pragma once

#include "engine/ui/Canvas.h"
#include "game/shell/ui/ElementBase.h"

namespace Zentavo::UI {

// Hides a canvas of the main menu while the garage cinematic or the daily-reward popup plays.
class CinematicCanvasController : public ElementBase {
public:
    CinematicCanvasController() = default;
    CinematicCanvasController(const CinematicCanvasController& other) = default;

    engine::WeakRef<engine::Canvas> canvas;

    void OnEnableInit() override;
    void OnDisableInit() override;

private:
    void SetCanvasEnabled(bool value);
};

} // namespace Zentavo::UI
