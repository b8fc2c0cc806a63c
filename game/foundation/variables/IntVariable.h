#pragma once

#include "game/foundation/variables/PrimitiveVariable_Base.h"

namespace Zentavo::Common {

// A shared whole number, such as the player's level. Applying a change adds it.
class IntVariable final : public PrimitiveVariable<int> {
public:
    void ApplyChange(int amount) override { Value = Value + amount; }
    using PrimitiveVariable<int>::ApplyChange;

    static void Describe(engine::reflect::Describer<IntVariable>& d) { d.Base<PrimitiveVariable<int>>(); }
};

} // namespace Zentavo::Common
