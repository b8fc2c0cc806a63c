#pragma once

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <array>
#include <map>
#include <vector>

namespace Zentavo::UI {

class AdvantagesUI;
class LayoutHelperManager;
class PerformancePartInInventoryView;
class PerformancePartManufacturerTypeFilterToggle;
class PerformancePartManufacturerTypeFilterToggleBase;
class PerformancePartUpgradeTypeFilterToggle;
class SelectPerformancePartButton;
class SpriteUIAddressableAtlas;

// The parts inventory: the parts the player owns, one upgrade type at a time, of every maker or of
// one. The type filters show how many different parts of each type there are, the maker filters
// (the parts that fit any car first, then the catalogue's makers) how many of the chosen type.
class PerformancePartsViewManager final : public ViewManagerBase {
public:
    static constexpr int UpgradeTypeCount = 6;

    PerformancePartsViewManager() = default;
    PerformancePartsViewManager(const PerformancePartsViewManager& other) = default;

    engine::WeakRef<engine::Text> headerText;
    engine::WeakRef<SpriteUIAddressableAtlas> upgradeBigIcon;
    engine::WeakRef<PerformancePartManufacturerTypeFilterToggle>
        performancePartManufacturerTypeFilterTogglePrefab;
    // In upgrade-type order.
    std::array<engine::WeakRef<PerformancePartUpgradeTypeFilterToggle>, UpgradeTypeCount>
        performancePartUpgradeTypeFilters;
    // The filter of every maker at once, before the made ones.
    engine::WeakRef<PerformancePartManufacturerTypeFilterToggleBase> allManufacturersToggle;
    engine::WeakRef<engine::Transform> manufacturerTogglesParent;
    engine::WeakRef<engine::ToggleGroup> manufacturersToggleGroup;
    engine::WeakRef<LayoutHelperManager> layoutHelperManagerManufacturerTypes;
    engine::WeakRef<LayoutHelperManager> layoutHelperManagerPerformanceParts;
    engine::WeakRef<engine::Transform> performancePartsTransform;
    engine::WeakRef<PerformancePartInInventoryView> performancePartPrefab;
    engine::WeakRef<AdvantagesUI> advantagesUI;
    // Shown when the list is empty.
    engine::WeakRef<engine::GameObject> noPartsInfo;
    engine::WeakRef<SelectPerformancePartButton> selectPerformancePartButton;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void SetCarUpgradeType(Common::CarUpgradeType type);
    void SetManufacturer(CarSystem::CarManufacturer manufacturer, bool all);

    Common::CarUpgradeType CarUpgradeType() const { return carUpgradeType; }
    const std::vector<engine::WeakRef<PerformancePartInInventoryView>>& Shown() const {
        return performancePartInInventoryViews;
    }
    const std::vector<engine::WeakRef<PerformancePartManufacturerTypeFilterToggle>>&
    ManufacturerToggles() const {
        return performancePartManufacturerTypeFilterToggles;
    }
    // Different owned parts of a type, and of a type and a maker.
    int PartsCount(Common::CarUpgradeType type) const;
    int PartsCount(Common::CarUpgradeType type, CarSystem::CarManufacturer manufacturer) const;

private:
    void CountParts();
    void MakeManufacturerToggles();
    void SetDefaultToggles();
    void FillList();
    void EmptyList();

    std::vector<engine::WeakRef<PerformancePartManufacturerTypeFilterToggle>>
        performancePartManufacturerTypeFilterToggles;
    std::vector<engine::WeakRef<PerformancePartInInventoryView>> performancePartInInventoryViews;
    bool onEnablesCalled = false;
    Common::CarUpgradeType carUpgradeType = Common::CarUpgradeType::ENGINE;
    CarSystem::CarManufacturer carManufacturer = CarSystem::CarManufacturer::GENERIC;
    bool allManufacturers = true;
    std::array<int, UpgradeTypeCount> perfPartsUpgradeTypeCount{};
    std::array<std::map<CarSystem::CarManufacturer, int>, UpgradeTypeCount> perfPartsCount;
};

} // namespace Zentavo::UI
