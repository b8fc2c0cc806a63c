#pragma once

#include "engine/reflect/Describer.h"
#include "game/foundation/variables/IntVariable.h"

namespace Zentavo::Common {

// A designer's choice between a constant and a shared variable for one int setting.
struct IntReference {
    bool UseConstant = true;
    int ConstantValue{};
    IntVariable* Variable = nullptr;

    IntReference() = default;
    // A constant, used even when a variable is assigned later, until UseConstant is cleared.
    explicit IntReference(int value) : UseConstant(true), ConstantValue(value) {}

    // The constant, or the variable's value; 0 for a variable that is not assigned.
    int Value() const {
        if (UseConstant) {
            return ConstantValue;
        }
        return Variable == nullptr ? int{} : Variable->Value;
    }
    operator int() const { return Value(); }

    static void Describe(engine::reflect::Describer<IntReference>& d) {
        d.Field("UseConstant", "", &IntReference::UseConstant);
        d.Field("ConstantValue", "", &IntReference::ConstantValue);
        d.Field("Variable", "", &IntReference::Variable);
    }
};

} // namespace Zentavo::Common
