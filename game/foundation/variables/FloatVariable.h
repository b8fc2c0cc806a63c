#pragma once

#include "game/foundation/variables/PrimitiveVariable_Base.h"

namespace Zentavo::Common {

// A shared number, such as experience or a race time. Applying a change adds it.
class FloatVariable final : public PrimitiveVariable<float> {
public:
    void ApplyChange(float amount) override { Value = Value + amount; }
    using PrimitiveVariable<float>::ApplyChange;

    static void Describe(engine::reflect::Describer<FloatVariable>& d) { d.Base<PrimitiveVariable<float>>(); }
};

} // namespace Zentavo::Common
