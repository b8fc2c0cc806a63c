#pragma once

#include "engine/core/GameObject.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/ui/garage/PerformancePartInPopUpUI.h"
#include "game/ui/garage/SelectPerformancePartPopUpData.h"

#include <vector>

namespace Zentavo::UI {

class LayoutHelperManager;

// The parts the player can fit into a free slot: one entry per available part of the slot's type,
// or a note that there is none.
class SelectPerformancePartPopUp : public PopUpBaseWithData<SelectPerformancePartPopUpData> {
public:
    SelectPerformancePartPopUp() = default;
    SelectPerformancePartPopUp(const SelectPerformancePartPopUp& other) = default;

    engine::WeakRef<PerformancePartInPopUpUI> performancePartInPopUpPrefab;
    engine::WeakRef<engine::GameObject> performancePartsHolder;
    engine::WeakRef<engine::GameObject> noPerformancePartsInfo;
    engine::WeakRef<engine::GameObject> hasPerformancePartsInfo;
    engine::WeakRef<LayoutHelperManager> performancePartsLayoutHelperManager;
    std::vector<engine::WeakRef<PerformancePartInPopUpUI>> performancePartInPopUpUIList;
    bool hasPerformancePart = false;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Close() { HideSelf(); }
};

} // namespace Zentavo::UI
