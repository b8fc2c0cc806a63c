#pragma once

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <vector>

namespace engine {
class Behaviour;
class RectTransform;
} // namespace engine

namespace Zentavo::UI {

// Rebuilds a screen's automatic layout once, on demand, and leaves the layout behaviours off in
// between so they cost nothing each frame.
class LayoutHelperManager final : public ElementBase {
public:
    // The layout groups and size fitters to run.
    std::vector<engine::WeakRef<engine::Behaviour>> layoutGroups;
    engine::WeakRef<engine::RectTransform> _rectTransform;

    LayoutHelperManager() = default;
    LayoutHelperManager(const LayoutHelperManager& other)
        : ElementBase(other), layoutGroups(other.layoutGroups), _rectTransform(other._rectTransform) {}

    void OnEnableInit() override;

    void EnableAndDisableLayoutImmediately();
    // True turns the behaviours on; false turns them off at the end of this frame.
    void SetLayoutGroupsActive(bool value);
    // The behaviours work for the rest of this frame.
    void TriggerLayoutGroup();
    void EnableElements(bool value);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine DisableAtEndOfFrame();
};

} // namespace Zentavo::UI
