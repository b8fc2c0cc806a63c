#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Zentavo::InGameSystem {

// The finish point: its rotation is the finish direction (the drag camera reads it), and its
// decorations stay hidden until the player nears the finish, once per race.
class FinishPointCustomDrawer : public engine::MonoBehaviour {
public:
    FinishPointCustomDrawer() = default;
    FinishPointCustomDrawer(const FinishPointCustomDrawer& other) = default;

    std::vector<engine::WeakRef<engine::GameObject>> gameObjectsToShowWhenTriggered;

    void ShowObjects(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnShowFinishLineObjects();
};

} // namespace Zentavo::InGameSystem
