#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Zentavo::CarSystem {
class ObjectiveBase;
}

namespace Zentavo::RacingSystem::UI {

// One objective of the race under the position, ticked while it holds.
class ObjectiveCheckBoxUI final : public Zentavo::UI::ElementBase {
public:
    CarSystem::ObjectiveBase* objective = nullptr;
    engine::WeakRef<engine::Text> text;
    engine::WeakRef<engine::GameObject> checkImage;
    engine::WeakRef<engine::GameObject> notCheckedImage;

    ObjectiveCheckBoxUI() = default;
    ObjectiveCheckBoxUI(const ObjectiveCheckBoxUI&) = default;

    // The objective to show; none (or one not shown in a race) hides the box.
    void Init(CarSystem::ObjectiveBase* shownObjective);
    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnObjectiveStateChanged(bool achieved);

private:
    bool subscribed = false;
};

} // namespace Zentavo::RacingSystem::UI
