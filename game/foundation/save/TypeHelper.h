#pragma once

#include "engine/reflect/TypeInfo.h"

namespace Zentavo::Helper {

// Questions the save format asks about a declared type.
class TypeHelper {
public:
    // Truth values, whole and fractional numbers and texts; enumerations and optionals are not.
    static bool IsPrimitiveType(const engine::reflect::TypeInfo& type);
    static bool IsList(const engine::reflect::TypeInfo& type);
    static bool IsDictionary(const engine::reflect::TypeInfo& type);
};

} // namespace Zentavo::Helper
