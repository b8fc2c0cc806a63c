#pragma once

#include "engine/reflect/EnumNames.h"
#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// Enumerations of the store and the cards. Their values are stored data (saves, title data and content
// files write the integers): never renumber a member. Content files may also name a member.

namespace Zentavo::StoreSystem {

// What a virtual card stands for when it is drawn.
enum class VirtualCardType : std::int32_t {
    ACTIVE_CAR_DATABASE = 0,
};

// How many cards a car card gives: its own count, or the fixed step of its car's class.
enum class CarCardCountType : std::int32_t {
    NORMAL = 0,
    GIVE_BY_UNLOCK = 1,
    GIVE_BY_STAR_UP_1 = 2,
    GIVE_BY_STAR_UP_2 = 3,
};

// The tabs of the store.
enum class StoreCategory : std::int32_t {
    CASH = 0,
    GOLD = 1,
    FUEL = 2,
};

// How many times one purchase gives a store item's rewards.
enum class BuyPackAmount : std::int32_t {
    Buy_1 = 1,
    Buy_5 = 5,
};

} // namespace Zentavo::StoreSystem

namespace Zentavo::Common {

template <> struct EnumTable<StoreSystem::VirtualCardType> {
    using E = StoreSystem::VirtualCardType;
    static constexpr std::array<EnumEntry<E>, 1> entries{{{E::ACTIVE_CAR_DATABASE, "ACTIVE_CAR_DATABASE"}}};
};

template <> struct EnumTable<StoreSystem::CarCardCountType> {
    using E = StoreSystem::CarCardCountType;
    static constexpr std::array<EnumEntry<E>, 4> entries{{
        {E::NORMAL, "NORMAL"},
        {E::GIVE_BY_UNLOCK, "GIVE_BY_UNLOCK"},
        {E::GIVE_BY_STAR_UP_1, "GIVE_BY_STAR_UP_1"},
        {E::GIVE_BY_STAR_UP_2, "GIVE_BY_STAR_UP_2"},
    }};
};

template <> struct EnumTable<StoreSystem::StoreCategory> {
    using E = StoreSystem::StoreCategory;
    static constexpr std::array<EnumEntry<E>, 3> entries{{
        {E::CASH, "CASH"},
        {E::GOLD, "GOLD"},
        {E::FUEL, "FUEL"},
    }};
};

template <> struct EnumTable<StoreSystem::BuyPackAmount> {
    using E = StoreSystem::BuyPackAmount;
    static constexpr std::array<EnumEntry<E>, 2> entries{{
        {E::Buy_1, "Buy_1"},
        {E::Buy_5, "Buy_5"},
    }};
};

} // namespace Zentavo::Common

namespace Zentavo::StoreSystem::detail {

// The names content files may use for one of the enumerations above, built from its table.
template <class E> struct StoreEnumNames {
    static constexpr auto entries = [] {
        const auto& table = Common::EnumEntries<E>();
        std::array<std::pair<E, std::string_view>, std::tuple_size_v<std::remove_cvref_t<decltype(table)>>>
            names{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            names[i] = {table[i].value, table[i].name};
        }
        return names;
    }();
};

} // namespace Zentavo::StoreSystem::detail

template <>
struct engine::reflect::EnumNames<Zentavo::StoreSystem::VirtualCardType>
    : Zentavo::StoreSystem::detail::StoreEnumNames<Zentavo::StoreSystem::VirtualCardType> {};
template <>
struct engine::reflect::EnumNames<Zentavo::StoreSystem::CarCardCountType>
    : Zentavo::StoreSystem::detail::StoreEnumNames<Zentavo::StoreSystem::CarCardCountType> {};
template <>
struct engine::reflect::EnumNames<Zentavo::StoreSystem::StoreCategory>
    : Zentavo::StoreSystem::detail::StoreEnumNames<Zentavo::StoreSystem::StoreCategory> {};
template <>
struct engine::reflect::EnumNames<Zentavo::StoreSystem::BuyPackAmount>
    : Zentavo::StoreSystem::detail::StoreEnumNames<Zentavo::StoreSystem::BuyPackAmount> {};
