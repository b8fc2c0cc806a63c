/*
 * Works out one upgrade type's star-included level and state, and handles its build timer, reset
 * and saving. Star count and constants are fetched through the holder on each call, so results
 * follow the car's current stars. The part slots are tied to the variable they sit in, so every
 * step that replaces them also calls their Init with this object. Until a holder with a car is
 * linked, the formulas run with zero stars.
 */
#include "game/catalogue/upgrades/UpgradeVariable.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveRange.h"
#include "game/foundation/save/SaveTypeTraits.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

// A copy keeps the level and the timer but not the owner: the copy's owner links it with Init.
UpgradeVariable::UpgradeVariable(const UpgradeVariable& other)
    : level(other.level), performancePartsHolder(other.performancePartsHolder),
      upgradeTimer(other.upgradeTimer), upgradePrice(other.upgradePrice) {
    performancePartsHolder.Init(this);
}

// The target keeps its own holder link, so assigning into a linked variable leaves it with its
// car. The timer pointer is copied, so both variables then share one timer object.
UpgradeVariable& UpgradeVariable::operator=(const UpgradeVariable& other) {
    if (this != &other) {
        level = other.level;
        performancePartsHolder = other.performancePartsHolder;
        performancePartsHolder.Init(this);
        upgradeTimer = other.upgradeTimer;
        upgradePrice = other.upgradePrice;
    }
    return *this;
}

// Parts already fitted are dropped, while level, timer and price stay as they were.
void UpgradeVariable::Init(CarUpgradeVariablesHolder* holder) {
    carUpgradeVariablesHolder = holder;
    performancePartsHolder = PerformancePartsHolder();
    performancePartsHolder.Init(this);
}

float UpgradeVariable::StarUpIncludedLevel() const {
    const auto stars = static_cast<float>(OwnerStarsEarned());
    // Level 2 with 3 stars gives 2 + 1 + 4 * 0.5 * 3 = 9; without stars the result equals
    // StageLevel.
    return level + 1.0f + (stars + 1.0f) * 0.5f * stars;
}

CarUpgradeState UpgradeVariable::GetCarUpgradeState() const {
    // A timer that has run down to zero no longer counts as progress, even before ClearTimer drops
    // it.
    if (upgradeTimer != nullptr && !upgradeTimer->IsTimerZero()) {
        return CarUpgradeState::InProgress;
    }
    const Common::CarConstantsHolder_SO& constants = CarConstants();
    // Tested before the star limit, so a level that meets both counts reads as maxed out.
    if (level == static_cast<float>(constants.TotalUserUpgradeCount())) {
        return CarUpgradeState::MaxOut;
    }
    // With a first-star count of 3 and 2 stars earned, level 5 waits for a star while level 4 is
    // still available.
    if (level == static_cast<float>(constants.FirstStarUpgradeCount() + OwnerStarsEarned())) {
        return CarUpgradeState::StarUpRequired;
    }
    return CarUpgradeState::Available;
}

void UpgradeVariable::SetUpgradeTimer(const std::string& uniqueKey, float seconds) {
    upgradeTimer = Common::UnbiasedTimerObject::CreateTimerObject(uniqueKey, seconds);
    Common::EventManager::AddUnbiasedTimedObjectToList(upgradeTimer, false);
}

int UpgradeVariable::OwnerStarsEarned() const {
    if (carUpgradeVariablesHolder == nullptr || carUpgradeVariablesHolder->CarDatabase() == nullptr) {
        return 0;
    }
    return carUpgradeVariablesHolder->CarDatabase()->StarsEarned();
}

const Common::CarConstantsHolder_SO& UpgradeVariable::CarConstants() const {
    if (carUpgradeVariablesHolder != nullptr) {
        return carUpgradeVariablesHolder->CarConstants();
    }
    return CarSystemConstantsHolder_SO::Instance()->CarConstantsHolder();
}

bool UpgradeVariable::IsDefault() const {
    return StageLevel() == 1.0f && upgradeTimer == nullptr && performancePartsHolder.IsDefault();
}

// The holder link and the price survive the reset.
void UpgradeVariable::SetToDefaultValues() {
    upgradeTimer.reset();
    level = 0.0f;
    performancePartsHolder = PerformancePartsHolder();
    performancePartsHolder.Init(this);
}

void UpgradeVariable::Describe(engine::reflect::Describer<UpgradeVariable>& d) {
    SaveSystem::SaveTypeTraits::Register<UpgradeVariable>();
    SaveSystem::SaveTypeTraits::RegisterRangeCheck<UpgradeVariable>(
        [](UpgradeVariable& read, engine::reflect::ReadContext& context) {
            SaveSystem::SaveRange::WholeNotBelowZero(read.level, "the upgrade level", context);
        });
    // The short names are the keys in the save, so changing one cuts existing saves off from their
    // value.
    d.Field("level", "l", &UpgradeVariable::level);
    d.Field("performancePartsHolder", "pp", &UpgradeVariable::performancePartsHolder);
    d.Field("upgradeTimer", "ut", &UpgradeVariable::upgradeTimer);
}

} // namespace Zentavo::CarSystem
