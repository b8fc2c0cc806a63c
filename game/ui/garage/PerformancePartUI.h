#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/Button_Base.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class PerformancePart;
class PerformancePartsManager;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class PerformancePartSlotUI;

// One performance-part slot of an upgrade type of the active car: locked (with the stage or star
// that opens it), empty (a tap picks a part to fit) or full (the fitted part; a tap offers to take
// it out).
class PerformancePartUI : public Button_Base {
public:
    static constexpr const char* StageInfoTutorial = "PerfPartStageInfo";
    static constexpr const char* StarInfoTutorial = "PerfPartStarInfo";

    PerformancePartUI() = default;
    PerformancePartUI(const PerformancePartUI& other) = default;

    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::GameObject> emptyChipImage;
    engine::WeakRef<PerformancePartSlotUI> chip;
    engine::WeakRef<engine::Text> unlockStageText;
    Common::CarUpgradeType carUpgradeType = Common::CarUpgradeType::ENGINE;
    int slotIndex = 0;
    CarSystem::PerformancePartSlotState oldSlotState = CarSystem::PerformancePartSlotState::StarUpRequired;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Init(int index, Common::CarUpgradeType type);
    void DealWithPerformancePart(bool isUpgradeOrStarUp, bool installedNew);
    void OnClick() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    CarSystem::CarDatabase_SO* ActiveCar() const;
    CarSystem::PerformancePartsManager* Manager() const;
    void ClearSlot();
    void OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot,
                         CarSystem::PerformancePart* part);
    void OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot);
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
    void OnCarStarEarned(CarSystem::CarDatabase_SO* car);
};

} // namespace Zentavo::UI
