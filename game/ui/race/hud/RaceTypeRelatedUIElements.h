#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"

#include <vector>

namespace Zentavo::UI {

class ElementBase;
class ElementBaseUpdate;

// The HUD elements of one race type. Only the group of the race being run is set up; the others
// switch their elements off at first init and stay so for the whole race. An element with per-frame
// work is listed in both lists: the first gives it its enable and disable, the second its ticks.
class RaceTypeRelatedUIElements {
public:
    Common::RaceType raceType = Common::RaceType::STREET;
    std::vector<engine::WeakRef<ElementBase>> initElements;
    std::vector<engine::WeakRef<ElementBaseUpdate>> updateElements;
    int updateElementCount = 0;

    void FirstInit(Common::RaceType activeRaceType);
    void OnEnableInit();
    void OnDisableInit();
    void UpdateInit(float deltaTime);
    void DisableElementGameObjects();
};

} // namespace Zentavo::UI
