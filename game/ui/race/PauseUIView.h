#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The pause view of the race scene. The trail switch is for street races only; the settings changed
// here are written once, at the end of the frame the view closes in.
class PauseUIView final : public ViewManagerBase {
public:
    engine::WeakRef<engine::GameObject> trailToggle;

    void OnEnableInit() override;
    void OnDisableInit() override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
