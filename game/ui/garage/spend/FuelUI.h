#pragma once

#include "game/foundation/common/EconomyEnums.h"
#include "game/shell/ui/Button_Base.h"

#include <string>

namespace engine {
class Text;
}

namespace Zentavo::UI {

// The fuel tank of the menus, "n/10"; a click opens the fuel popup with every fuel offer.
class FuelUI final : public Button_Base {
public:
    engine::WeakRef<engine::Text> fuelValueText;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnClick() override;

    // The balance and, in a smaller size, the tank's fixed size.
    static std::string FuelText(double balance);

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetText();
    void OnCurrencyChange(Common::LocalCurrencyType type, double difference);
};

} // namespace Zentavo::UI
