#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Zentavo::CarSystem {
class Race_SO_Base;
}

namespace Zentavo::RacingSystem::UI {
class ObjectiveCheckBoxUI;
}

namespace Zentavo::UI {

// The race's objectives as check boxes, box i for objective i; the header shows only when some
// objective is meant to be shown during the race.
class ObjectiveManagerInGameUI final : public ElementBase {
public:
    std::vector<engine::WeakRef<RacingSystem::UI::ObjectiveCheckBoxUI>> objectiveCheckBoxUIList;
    engine::WeakRef<engine::GameObject> objectiveHeader;
    const CarSystem::Race_SO_Base* race = nullptr;

    ObjectiveManagerInGameUI() = default;
    ObjectiveManagerInGameUI(const ObjectiveManagerInGameUI&) = default;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
};

} // namespace Zentavo::UI
