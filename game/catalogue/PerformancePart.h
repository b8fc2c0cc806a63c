#pragma once

#include "game/foundation/save/SaveableScriptableObject.h"

namespace Zentavo::CarSystem {

// One kind of performance part and how many copies of it the player holds. Saved in the
// performance-parts database as {"id":..,"tc":count}; a part the player holds none of is left out.
class PerformancePart final : public SaveSystem::SaveableScriptableObject {
public:
    static constexpr int PerformancePartSlotCount = 5;

    int TotalCount() const { return totalCount; }
    // Copies fitted in slots; rebuilt at start-up, never saved.
    int UseCount() const { return useCount; }
    void IncreaseTotalCount(int amount) { totalCount += amount; }
    void IncreaseUseCount() { ++useCount; }
    void DecreaseUseCount() { --useCount; }

    bool IsDefault() const override { return totalCount == 0; }
    void SetToDefaultValues() override {
        totalCount = 0;
        useCount = 0;
    }

    static void Describe(engine::reflect::Describer<PerformancePart>& d) {
        d.Field("totalCount", "tc", &PerformancePart::totalCount);
        d.Base<SaveSystem::SaveableScriptableObject>();
    }

private:
    int totalCount = 0;
    int useCount = 0;
};

} // namespace Zentavo::CarSystem
