#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/parts/PerformancePartsHolder.h"
#include "game/foundation/save/IDefaultValueCheckForSave.h"
#include "game/foundation/save/ISetToDefaultValues.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <memory>
#include <string>

namespace Zentavo::Common {
class CarConstantsHolder_SO;
}

namespace Zentavo::CarSystem {

class CarUpgradeVariablesHolder;

// One upgrade type of one car: its level, its five part slots and the timer of a stage being built,
// saved as {"l":level,"pp":slots,"ut":timer}. The cash price of the next stage is kept for the run only.
class UpgradeVariable : public SaveSystem::IDefaultValueCheckForSave, public SaveSystem::ISetToDefaultValues {
public:
    UpgradeVariable() = default;
    UpgradeVariable(const UpgradeVariable& other);
    UpgradeVariable& operator=(const UpgradeVariable& other);

    // Links the variable to its holder and gives it five empty slots.
    void Init(CarUpgradeVariablesHolder* holder);
    CarUpgradeVariablesHolder* OwnerHolder() const { return carUpgradeVariablesHolder; }

    // Stage 1 is internal level 0.
    float StageLevel() const { return level + 1.0f; }
    void SetStageLevel(float value) { level = value - 1.0f; }
    float InternalLevel() const { return level; }
    // The stage plus the triangular star bonus s(s+1)/2 of the car's stars.
    float StarUpIncludedLevel() const;

    const std::shared_ptr<Common::UnbiasedTimerObject>& UpgradeTimer() const { return upgradeTimer; }
    double UpgradePrice() const { return upgradePrice; }
    PerformancePartsHolder& GetPerformancePartsHolder() { return performancePartsHolder; }
    const PerformancePartsHolder& GetPerformancePartsHolder() const { return performancePartsHolder; }

    CarUpgradeState GetCarUpgradeState() const;
    void Upgrade() { level += 1.0f; }
    void SetUpgradePrice(double price) { upgradePrice = price; }
    // A new timer of that id ending seconds from now, handed to the timer registry unsaved.
    void SetUpgradeTimer(const std::string& uniqueKey, float seconds);
    void ClearTimer() { upgradeTimer.reset(); }

    // The stars the owning car earned; 0 before the variable is linked to a car.
    int OwnerStarsEarned() const;
    // The car constants the formulas read.
    const Common::CarConstantsHolder_SO& CarConstants() const;

    bool IsDefault() const override;
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<UpgradeVariable>& d);

private:
    CarUpgradeVariablesHolder* carUpgradeVariablesHolder = nullptr;
    float level = 0.0f;
    PerformancePartsHolder performancePartsHolder;
    std::shared_ptr<Common::UnbiasedTimerObject> upgradeTimer;
    double upgradePrice = 0.0;
};

} // namespace Zentavo::CarSystem
