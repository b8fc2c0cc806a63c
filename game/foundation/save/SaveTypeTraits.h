#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/save/IDefaultValueCheckForSave.h"
#include "game/foundation/save/ISaveable.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeindex>

namespace Zentavo::SaveSystem {

// What the save format needs to know about a type beyond its member table: whether its objects are
// saveable items (matched by id when a saved list is read) and whether they can report that they hold
// nothing worth saving. Data assets answer through their virtual interfaces; plain saved records and
// list elements are reached through untyped addresses, so their types say it here, once, from their
// Describe (SaveableClass::DescribeBase does it for every saveable record).
//
// Enumerations are checked here too: a number read from storage becomes an enumeration only when the
// enumeration defines it. The shared enumerations of the game are known from the start.
class SaveTypeTraits {
public:
    struct Entry {
        bool isSaveable = false;
        bool isDefaultCheckable = false;
        const ISaveable* (*asSaveable)(const void* object) = nullptr;
        const IDefaultValueCheckForSave* (*asDefaultCheck)(const void* object) = nullptr;
    };

    template <class T> static void Register() {
        static_assert(std::is_base_of_v<ISaveable, T> || std::is_base_of_v<IDefaultValueCheckForSave, T>,
                      "only saveable or default-checkable types need save traits");
        Entry entry;
        if constexpr (std::is_base_of_v<ISaveable, T>) {
            entry.isSaveable = true;
            entry.asSaveable = [](const void* object) -> const ISaveable* {
                return static_cast<const T*>(object);
            };
        }
        if constexpr (std::is_base_of_v<IDefaultValueCheckForSave, T>) {
            entry.isDefaultCheckable = true;
            entry.asDefaultCheck = [](const void* object) -> const IDefaultValueCheckForSave* {
                return static_cast<const T*>(object);
            };
        }
        Add(std::type_index(typeid(T)), entry);
    }

    // nullptr for a type that registered nothing.
    static const Entry* Find(std::type_index type);

    // A check of the values just read from a save into a T, where the game gives them a range
    // (balances never negative, fuel whole...): it reports each value out of range to the context
    // as an error and puts it back in range. Run after every object of type T is read.
    template <class T>
    static void RegisterRangeCheck(void (*check)(T& object, engine::reflect::ReadContext&)) {
        AddRangeCheck(std::type_index(typeid(T)),
                      [check](void* object, engine::reflect::ReadContext& context) {
                          check(*static_cast<T*>(object), context);
                      });
    }
    static void CheckRanges(void* object, std::type_index type, engine::reflect::ReadContext& context);

    // Makes numbers outside E's members unreadable from saves.
    template <Zentavo::Common::TabledEnum E> static void RegisterEnum() {
        AddEnum(engine::reflect::TypeOf<E>(),
                [](std::int64_t value) { return Zentavo::Common::EnumFromInt<E>(value).has_value(); });
    }
    // False when the number is no member of the enumeration the type describes. Enumerations that
    // registered nothing accept what their member table accepts.
    static bool IsKnownEnumValue(const engine::reflect::TypeInfo& type, std::int64_t value);

private:
    using RangeCheck = std::function<void(void*, engine::reflect::ReadContext&)>;

    static void Add(std::type_index type, Entry entry);
    static void AddRangeCheck(std::type_index type, RangeCheck check);
    static void AddEnum(const engine::reflect::TypeInfo& type, bool (*isKnown)(std::int64_t));
};

} // namespace Zentavo::SaveSystem
