#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <map>
#include <memory>
#include <string>

// Car upgrades: the player raises an upgrade type one stage at a time with cash. A stage with waiting
// time runs on a countdown saved inside the car and completes when it ends, also across restarts;
// completions and requests write the all-cars database at once.

namespace Zentavo::CarSystem {

class CarDatabase_SO;

// The upgrade sub-manager of the global manager; see the banner above.
class CarUpgradeManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    ~CarUpgradeManager() override;

    // Completes the upgrades whose countdowns ran out while the game was closed and binds the others,
    // then sets the stage prices of the unlocked cars.
    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // A request to buy the next stage: pays its cash straight from the wallet (nothing happens when
    // the cash is short), then upgrades at once or starts the stage's countdown, and saves.
    void OnUpgradeCar(CarDatabase_SO* car, Common::CarUpgradeType upgradeType);
    void OnUnlockCar(CarDatabase_SO* car);
    float GetUpgradeSeconds(const CarDatabase_SO& car, Common::CarUpgradeType upgradeType) const;
    void OnTimerIsDoneForUnbiasedObject(Common::UnbiasedTimerObject& timer);
    void OnUpgradeCarAfterTimer(CarDatabase_SO& car, Common::CarUpgradeType upgradeType);

    void DealWithSavedUpgradeTimers();
    void CalculateUnlockedCarPricesOnInit();

    // "ut_" followed by the car's id and the upgrade type's number.
    static std::string TimerId(const CarDatabase_SO& car, Common::CarUpgradeType upgradeType);
    std::size_t RunningTimerCount() const { return timers.size(); }

private:
    struct TimedUpgrade {
        std::shared_ptr<Common::UnbiasedTimerObject> timer;
        CarDatabase_SO* car = nullptr;
        Common::CarUpgradeType upgradeType = Common::CarUpgradeType::ENGINE;
    };

    void Watch(const std::shared_ptr<Common::UnbiasedTimerObject>& timer, CarDatabase_SO& car,
               Common::CarUpgradeType upgradeType);

    std::map<const Common::UnbiasedTimerObject*, TimedUpgrade> timers;
};

} // namespace Zentavo::CarSystem
