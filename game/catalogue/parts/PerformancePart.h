#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/economy/currency/Buyable.h"
#include "game/foundation/common/CarEnums.h"

#include <memory>

// Performance parts: collectable items fitted into a car's slots to lift one upgrade type by a
// fraction of a level. A part kind belongs to one class and one upgrade type, has a rarity and fits
// every maker (GENERIC) or one. The player holds copies of a kind (totalCount, raised by part cards);
// each fitted copy is in use in one slot (useCount, rebuilt from the fitted slots at every start).

namespace Zentavo::CarSystem {

// One kind of performance part with the player's copies of it.
class PerformancePart : public Common::Buyable {
public:
    static constexpr int PerformancePartSlotCount = 5;
    static constexpr float baseBoostValue = 0.2f;

    int TotalCount() const { return totalCount; }
    int UseCount() const { return useCount; }
    Common::CarClass CarClass() const { return carClass; }
    Common::Rarity Rarity() const { return rarity; }
    Common::CarUpgradeType RelatedUpgradeType() const { return relatedUpgradeType; }
    CarSystem::CarManufacturer CarManufacturer() const { return carManufacturer; }
    CarSystem::PerformancePartType PerformancePartType() const {
        return carManufacturer == CarManufacturer::GENERIC ? PerformancePartType::Generic
                                                           : PerformancePartType::ManufacturerSpecific;
    }
    // 0.2 per rarity step from Common (0.2) up, 0.2 more for a maker's own part.
    float BoostLevel() const;

    // Parts are never sold for a price.
    std::shared_ptr<StoreSystem::Currency> Price() const override { return nullptr; }

    void IncreaseUseCount() { ++useCount; }
    void DecreaseUseCount() { --useCount; }
    void IncreaseTotalCount(int amount) { totalCount += amount; }

    bool IsDefault() const override { return SaveableScriptableObject::IsDefault() && totalCount == 0; }
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<PerformancePart>& d);

    // Designer data.
    Common::CarClass carClass = Common::CarClass::E;
    Common::Rarity rarity = Common::Rarity::Common;
    Common::CarUpgradeType relatedUpgradeType = Common::CarUpgradeType::ENGINE;
    CarSystem::CarManufacturer carManufacturer = CarManufacturer::GENERIC;

private:
    int totalCount = 0;
    int useCount = 0;
};

} // namespace Zentavo::CarSystem
