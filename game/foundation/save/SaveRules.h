#pragma once

#include "engine/reflect/Reflect.h"

// The questions about values that both directions of the save format ask.

namespace Zentavo::SaveSystem::SaveRules {

// The value is a saveable object (a data asset, a registered record, the object behind a pointer)
// that reports IsDefault: it is not worth writing.
bool ReportsDefault(const void* value, const engine::reflect::TypeInfo& type);

// Values of this declared type are saveable objects that can report IsDefault, so an empty entry of
// that type in a list or map cannot be written.
bool IsDefaultCheckableType(const engine::reflect::TypeInfo& type);

// The value is an empty reference or an empty owned pointer.
bool IsEmptyReference(const void* value, const engine::reflect::TypeInfo& type);

// Lists of these elements are read by matching saved elements to the items in memory by "id".
bool IsSaveableType(const engine::reflect::TypeInfo& type);

// The id of a saveable element; nullptr when the element is no saveable item (it never matches).
const std::optional<std::string>* IdOf(const void* value, const engine::reflect::TypeInfo& type);

// Kinds that need no member table of their own: numbers, texts, enumerations.
bool IsPrimitive(const engine::reflect::TypeInfo& type);

} // namespace Zentavo::SaveSystem::SaveRules
