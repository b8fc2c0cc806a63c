/*
 * Keeps a toggle and a shared bool variable in step, reading the variable on enable and writing it
 * on change.
 */
#include "game/shell/ui/ToggleChangingBoolVariable.h"

#include "engine/ui/Toggle.h"
#include "game/foundation/variables/BoolVariable.h"

namespace Zentavo::UI {

void ToggleChangingBoolVariable::OnEnableInit() {
    ToggleChanging_Base::OnEnableInit();
    // A missing variable counts as false. GetValue is applied both here and when writing back, so
    // applying it twice must give the original value.
    const bool shown = GetValue(boolVariable != nullptr && boolVariable->Value);
    if (engine::Toggle* target = toggle.get()) {
        target->SetIsOnWithoutNotify(shown);
    }
    SetHandlePosition(shown, false);
}

void ToggleChangingBoolVariable::OnValueChanged(bool value) {
    if (boolVariable != nullptr) {
        boolVariable->SetValue(GetValue(value));
    }
    SetHandlePosition(value, true);
}

} // namespace Zentavo::UI
