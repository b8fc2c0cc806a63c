#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"

#include <typeinfo>

namespace Zentavo::SaveSystem {

// Writes saved objects as compact JSON by their member tables, with the rules that keep saves small:
// only members with a save key are written, under that key and in table order; a member at its
// default (its declared default when it has one) is left out unless it is marked always-include;
// members, list items and map values that are saveable objects reporting IsDefault are left out (a
// list whose items are all default is still written, as []); maps keyed by numbers or enumerations
// use the decimal number as the key; a reference to a data asset is written as the asset's own
// members; an owned polymorphic object as its concrete members, discriminator included.
//
// A list or map of saved items that holds an empty entry cannot be written: the write throws
// SaveFormatError and produces nothing.
class CompactJsonWriter {
public:
    using Json = engine::reflect::Json;

    Json WriteObject(const void* object, const engine::reflect::ObjectType& type) const;
    Json WriteValue(const void* value, const engine::reflect::TypeInfo& type) const;
    // The asset's members by its concrete type's table.
    Json WriteAsset(const engine::DataAsset& asset) const;

    template <class T> Json Write(const T& value) const {
        if constexpr (std::is_base_of_v<engine::DataAsset, T>) {
            if constexpr (engine::reflect::Described<T> && !std::is_abstract_v<T>) {
                if (typeid(value) == typeid(T)) {
                    return WriteObject(&value, engine::reflect::ObjectTypeOf<T>());
                }
            }
            return WriteAsset(value);
        } else {
            return WriteValue(&value, engine::reflect::TypeOf<T>());
        }
    }

private:
    Json WriteList(const void* list, const engine::reflect::ListType& type) const;
    Json WriteMap(const void* map, const engine::reflect::MapType& type) const;
};

} // namespace Zentavo::SaveSystem
