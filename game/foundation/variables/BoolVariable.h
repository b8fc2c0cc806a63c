#pragma once

#include "game/foundation/variables/PrimitiveVariable_Base.h"

namespace Zentavo::Common {

// A shared switch. Applying a change copies the given value; it never toggles.
class BoolVariable final : public PrimitiveVariable<bool> {
public:
    void ApplyChange(bool amount) override { Value = amount; }
    using PrimitiveVariable<bool>::ApplyChange;

    operator bool() const { return Value; }

    // The value of a variable that may not be assigned: false, with an error in the log, when it is not.
    static bool ValueOf(const BoolVariable* variable);

    static void Describe(engine::reflect::Describer<BoolVariable>& d) { d.Base<PrimitiveVariable<bool>>(); }
};

} // namespace Zentavo::Common
