#pragma once

#include "game/foundation/variables/PrimitiveVariable_Base.h"

namespace Zentavo::Common {

// A shared number of double precision, such as a currency balance. Applying a change adds it.
class DoubleVariable final : public PrimitiveVariable<double> {
public:
    void ApplyChange(double amount) override { Value = Value + amount; }
    using PrimitiveVariable<double>::ApplyChange;

    static void Describe(engine::reflect::Describer<DoubleVariable>& d) {
        d.Base<PrimitiveVariable<double>>();
    }
};

} // namespace Zentavo::Common
