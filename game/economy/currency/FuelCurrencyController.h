#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/common/EconomyEnums.h"
#include "game/foundation/common/SharedConstants.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/foundation/time/UnbiasedTimerController.h"

#include <memory>
#include <string_view>

namespace Zentavo::SaveSystem {
class SaveManager;
}

namespace Zentavo::Common {

class DoubleVariable;

namespace Currency {
class LocalCurrencyManager_SO;
}

// Refills fuel by itself: one unit for every Interval seconds of real time while the tank is below
// the wallet's ceiling, the time the game was closed included. The countdown is the wallet's saved
// FuelUnbiasedTimerObject; spending fuel from a full tank starts it, and a countdown that already
// runs goes on unchanged. A persistent start-up component, driven by the global manager.
class FuelCurrencyController : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr int Interval = FuelCurrencyControllerInterval;
    static constexpr std::string_view TimerId = "FUELTIMER";

    void InitAwake() override;
    // Binds the saved countdown (refilling at once what the time away has earned) and starts
    // following fuel changes.
    void OnEnableInit() override;
    void OnDisableInit() override;

    void EventManager_OnCurrencyChange(LocalCurrencyType type, double difference);
    void DealWithTimerOnCurrencyChange();
    // True when the countdown is finished for good (the tank is full), false when it was restarted.
    bool OnTimerFinished(UnbiasedTimerObject& timer);

private:
    double Fuel() const;
    void ReleaseCountdown();
    void SaveGlobalVariables() const;

    Currency::LocalCurrencyManager_SO* localCurrencyManager = nullptr;
    DoubleVariable* currencyVariable = nullptr;
    SaveSystem::SaveManager* saveManager = nullptr;
    std::unique_ptr<UnbiasedTimerController> unbiasedTimerController;
    // A released countdown stays alive until the next release: its controller still marks it once
    // the decision that released it returns.
    std::shared_ptr<UnbiasedTimerObject> releasedTimer;
    bool listening = false;
    // False when the set-up failed (broken content): the controller then does nothing at all.
    bool isSetUp = false;
};

} // namespace Zentavo::Common
