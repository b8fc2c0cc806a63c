/*
 * Answers each question from the reflected kind alone, without looking at element or value types.
 */
#include "game/foundation/save/TypeHelper.h"

namespace Zentavo::Helper {

using engine::reflect::TypeKind;

bool TypeHelper::IsPrimitiveType(const engine::reflect::TypeInfo& type) {
    switch (type.Kind()) {
    case TypeKind::Bool:
    case TypeKind::Int:
    case TypeKind::Int64:
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::String:
        return true;
    // A kind not listed above counts as not primitive, so a new scalar kind has to be added here
    // explicitly.
    default:
        return false;
    }
}

bool TypeHelper::IsList(const engine::reflect::TypeInfo& type) {
    return type.Kind() == TypeKind::List;
}

bool TypeHelper::IsDictionary(const engine::reflect::TypeInfo& type) {
    return type.Kind() == TypeKind::Map;
}

} // namespace Zentavo::Helper
