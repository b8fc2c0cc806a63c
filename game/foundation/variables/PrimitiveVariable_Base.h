#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"

#include <string>

// Typed value variables: single values of the game (a currency balance, the player's level, a
// setting switch) kept in data assets of their own, so that every component and database that names
// the asset shares the one value.
//
// Rules of use:
//   - a variable is saved by whatever database references it, as {"v": value}, also at its default;
//   - SetValue replaces the value; ApplyChange copies it for booleans and adds it for numbers;
//   - no variable tells anybody that it changed: owners that must tell others raise their own events.

namespace Zentavo::Common {

// The common base of all typed value variables.
class PrimitiveVariable_Base : public engine::DataAsset {
public:
    static void Describe(engine::reflect::Describer<PrimitiveVariable_Base>&) {}
};

// A variable holding one value of type T; see the banner above.
template <class T> class PrimitiveVariable : public PrimitiveVariable_Base {
public:
    T Value{};

    void SetValue(T value) { Value = value; }
    void SetValue(const PrimitiveVariable& other) { Value = other.Value; }

    virtual void ApplyChange(T amount) = 0;
    void ApplyChange(const PrimitiveVariable& other) { ApplyChange(other.Value); }

    const std::string& GetDeveloperDescription() const { return DeveloperDescription; }

    static void Describe(engine::reflect::Describer<PrimitiveVariable>& d) {
        d.template Base<PrimitiveVariable_Base>();
        d.Field("DeveloperDescription", "", &PrimitiveVariable::DeveloperDescription);
        d.Field("Value", "v", &PrimitiveVariable::Value).Always();
    }

private:
    std::string DeveloperDescription;
};

} // namespace Zentavo::Common
