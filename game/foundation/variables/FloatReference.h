#pragma once

#include "engine/reflect/Describer.h"
#include "game/foundation/variables/FloatVariable.h"

namespace Zentavo::Common {

// A designer's choice between a constant and a shared variable for one float setting.
struct FloatReference {
    bool UseConstant = true;
    float ConstantValue{};
    FloatVariable* Variable = nullptr;

    FloatReference() = default;
    // A constant, used even when a variable is assigned later, until UseConstant is cleared.
    explicit FloatReference(float value) : UseConstant(true), ConstantValue(value) {}

    // The constant, or the variable's value; 0 for a variable that is not assigned.
    float Value() const {
        if (UseConstant) {
            return ConstantValue;
        }
        return Variable == nullptr ? float{} : Variable->Value;
    }
    operator float() const { return Value(); }

    static void Describe(engine::reflect::Describer<FloatReference>& d) {
        d.Field("UseConstant", "", &FloatReference::UseConstant);
        d.Field("ConstantValue", "", &FloatReference::ConstantValue);
        d.Field("Variable", "", &FloatReference::Variable);
    }
};

} // namespace Zentavo::Common
