#pragma once

#include "game/shell/ui/ToggleChanging_Base.h"

namespace Zentavo::Common {
class BoolVariable;
}

namespace Zentavo::UI {

// A switch bound to a bool variable, shown reversed when isReverseBool is set.
class ToggleChangingBoolVariable : public ToggleChanging_Base {
public:
    bool isReverseBool = false;
    Common::BoolVariable* boolVariable = nullptr;

    void OnEnableInit() override;
    void OnValueChanged(bool value) override;
    bool GetValue(bool value) const { return value != isReverseBool; }

protected:
    ToggleChangingBoolVariable() = default;
    ToggleChangingBoolVariable(const ToggleChangingBoolVariable&) = default;
};

} // namespace Zentavo::UI
