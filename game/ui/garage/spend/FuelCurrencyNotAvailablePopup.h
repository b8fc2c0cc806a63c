#pragma once

#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/ui/garage/spend/LocalCurrencyNotAvailablePopup.h"

namespace Zentavo::Common {
class MainMenuVariables_SO;
}

namespace Zentavo::UI {

class UnbiasedTimerNewUI;

// The fuel popup: the fuel offers, and how long until the tank refills by itself. The garage's
// camera and car picking pause while it is open.
class FuelCurrencyNotAvailablePopup final : public LocalCurrencyNotAvailablePopup,
                                            public Interface::IUpdateInit {
public:
    engine::WeakRef<UnbiasedTimerNewUI> unbiasedTimerUI;
    Common::MainMenuVariables_SO* mainMenuVariables_SO = nullptr;

    FuelCurrencyNotAvailablePopup() = default;
    FuelCurrencyNotAvailablePopup(const FuelCurrencyNotAvailablePopup&) = default;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetMainMenuFlags(bool allowed) const;
};

} // namespace Zentavo::UI
