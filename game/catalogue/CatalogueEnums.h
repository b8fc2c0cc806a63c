/*
 * Gives the catalogue its integer-backed enumerations and, except for the flags, a table for each
 * that pairs its members with text names. TabledEnumNames reads a table through
 * Common::EnumEntries and copies it at compile time into value and name pairs, which the EnumNames
 * specialisations at the end hand to the reflection code. Maker, model, race category and price
 * type take that last step; part type, slot state and upgrade state stop at their tables. A new
 * member of a tabled enumeration therefore needs its enumerator, its table entry and a larger
 * table size.
 */
#pragma once

#include "engine/reflect/EnumNames.h"
#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

// Enumerations of the car catalogue: manufacturers, models, race categories, part kinds, slot and
// upgrade states, price rules and the opponent-generation flags. Their values are stored data (saves
// and content files write the integers): never renumber a member. Content files may also name a
// member ("Money_Grinder", "NISSAN").

namespace Zentavo::CarSystem {

// The maker of a car or a part; GENERIC fits every maker.
enum class CarManufacturer : std::int32_t {
    GENERIC = 0,
    MERCEDES = 1,
    MAZDA = 2,
    CHEVROLET = 3,
    HONDA = 4,
    PORSCHE = 5,
    TOYOTA = 6,
    MITSUBISHI = 7,
    AUDI = 8,
    CORVETTE = 9,
    BMW = 10,
    DODGE = 11,
    MUSTANG = 12,
    NISSAN = 13,
    SUBARU = 14,
    BUICK = 15,
    FORD = 16,
    LADA = 17,
    RUF = 18,
};

// A car model: its maker's number times 1000 plus a running number.
enum class CarModel : std::int32_t {
    // Integer division by 1000 gives the maker and the remainder gives the running number: GTR is
    // 13001, so 13001 / 1000 = 13 (NISSAN) and 13001 % 1000 = 1. A maker has room for running
    // numbers 0 to 999 before its values would run into the next maker's.
    AMG = 1000,
    RX7_CUSTOM = 2000,
    CAMARO = 3000,
    S2000 = 4000,
    CRX = 4001,
    CARRERA = 5000,
    CARRERA_CUSTOM = 5001,
    SUPRA_A90 = 6000,
    GT = 6001,
    SUPRA = 6002,
    TURENO = 6003,
    EVO = 7000,
    R8 = 8000,
    STINGRAY = 9000,
    ZR1 = 9001,
    M3 = 10000,
    // 10001 is not in use, so take a new model's value from the maker's highest number, not from a
    // count of its models: after CUSTOM_320 comes 10004.
    E36 = 10002,
    CUSTOM_320 = 10003,
    CHALLENGER = 11000,
    MACH_1 = 12000,
    CUSTOM = 12001,
    Z370 = 13000,
    GTR = 13001,
    SKYLINE = 13002,
    IMPREZZA = 14000,
    GRAND_NATIONAL = 15000,
    FOCUS_RS = 16000,
    VAZ_2105 = 17000,
    CTR3 = 18000,
};

// The categories race lists belong to.
enum class RaceCategory : std::int32_t {
    Money_Grinder = 0,
    Career = 1,
    Drift_Series = 2,
    Drag_Series = 3,
    Street_Series = 4,
    Daily_Car_Delivery = 5,
    Sponsored_Race = 6,
};

// Whether a performance part fits every maker or only one.
enum class PerformancePartType : std::int32_t {
    Generic = 0,
    ManufacturerSpecific = 1,
};

// What a performance-part slot shows.
enum class PerformancePartSlotState : std::int32_t {
    Empty = 0,
    Full = 1,
    StageRequired = 2,
    StarUpRequired = 3,
};

// Whether an upgrade type can take its next stage now.
enum class CarUpgradeState : std::int32_t {
    Available = 0,
    InProgress = 1,
    // PerformancePartSlotState has a member of this name with the value 3, and its 2 is
    // StageRequired, so never cast one state to the other.
    StarUpRequired = 2,
    MaxOut = 3,
};

// Which price table an item's price comes from.
enum class DynamicPriceType : std::int32_t {
    Cash = 0,
    Gold = 1,
    Custom = 2,
};

// Flags: what the race set-up generates for the opponents of a list's races.
enum class AIDynamicCreatedProperties : std::int32_t {
    None = 0,
    // Each flag has a bit of its own, which lets one stored integer hold several; the next free
    // bit is 16.
    CarDatabase_SO = 1,
    Upgrade = 2,
    Customization = 4,
    Driver = 8,
};

// A scoped enumeration has no built-in |, hence the casts. Upgrade | Driver gives 2 | 8 = 10, a
// value without a named member but still valid, because the underlying type is fixed.
constexpr AIDynamicCreatedProperties operator|(AIDynamicCreatedProperties a, AIDynamicCreatedProperties b) {
    return static_cast<AIDynamicCreatedProperties>(static_cast<std::int32_t>(a) |
                                                   static_cast<std::int32_t>(b));
}

// True when the two values share at least one bit. For the set 10 (Upgrade and Driver), Driver
// gives 10 & 8 = 8, so true, and Customization gives 10 & 4 = 0, so false. Asking for None gives
// false for every set, and asking for a combination is true as soon as one of its flags is
// present.
constexpr bool HasFlag(AIDynamicCreatedProperties set, AIDynamicCreatedProperties flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Zentavo::CarSystem

namespace Zentavo::Common {

template <> struct EnumTable<CarSystem::CarManufacturer> {
    using E = CarSystem::CarManufacturer;
    // The size is written by hand and must equal the number of members. An entry beyond it does
    // not compile, but a member left out of the list goes unnoticed by the compiler.
    static constexpr std::array<EnumEntry<E>, 19> entries{{
        {E::GENERIC, "GENERIC"}, {E::MERCEDES, "MERCEDES"},
        {E::MAZDA, "MAZDA"},     {E::CHEVROLET, "CHEVROLET"},
        {E::HONDA, "HONDA"},     {E::PORSCHE, "PORSCHE"},
        {E::TOYOTA, "TOYOTA"},   {E::MITSUBISHI, "MITSUBISHI"},
        {E::AUDI, "AUDI"},       {E::CORVETTE, "CORVETTE"},
        {E::BMW, "BMW"},         {E::DODGE, "DODGE"},
        {E::MUSTANG, "MUSTANG"}, {E::NISSAN, "NISSAN"},
        {E::SUBARU, "SUBARU"},   {E::BUICK, "BUICK"},
        {E::FORD, "FORD"},       {E::LADA, "LADA"},
        {E::RUF, "RUF"},
    }};
};

template <> struct EnumTable<CarSystem::CarModel> {
    using E = CarSystem::CarModel;
    // The text is a separate literal, so renaming an enumerator leaves the name content files may
    // use as it was, while editing the text changes that name.
    static constexpr std::array<EnumEntry<E>, 29> entries{{
        {E::AMG, "AMG"},
        {E::RX7_CUSTOM, "RX7_CUSTOM"},
        {E::CAMARO, "CAMARO"},
        {E::S2000, "S2000"},
        {E::CRX, "CRX"},
        {E::CARRERA, "CARRERA"},
        {E::CARRERA_CUSTOM, "CARRERA_CUSTOM"},
        {E::SUPRA_A90, "SUPRA_A90"},
        {E::GT, "GT"},
        {E::SUPRA, "SUPRA"},
        {E::TURENO, "TURENO"},
        {E::EVO, "EVO"},
        {E::R8, "R8"},
        {E::STINGRAY, "STINGRAY"},
        {E::ZR1, "ZR1"},
        {E::M3, "M3"},
        {E::E36, "E36"},
        {E::CUSTOM_320, "CUSTOM_320"},
        {E::CHALLENGER, "CHALLENGER"},
        {E::MACH_1, "MACH_1"},
        {E::CUSTOM, "CUSTOM"},
        {E::Z370, "Z370"},
        {E::GTR, "GTR"},
        {E::SKYLINE, "SKYLINE"},
        {E::IMPREZZA, "IMPREZZA"},
        {E::GRAND_NATIONAL, "GRAND_NATIONAL"},
        {E::FOCUS_RS, "FOCUS_RS"},
        {E::VAZ_2105, "VAZ_2105"},
        {E::CTR3, "CTR3"},
    }};
};

template <> struct EnumTable<CarSystem::RaceCategory> {
    using E = CarSystem::RaceCategory;
    static constexpr std::array<EnumEntry<E>, 7> entries{{
        {E::Money_Grinder, "Money_Grinder"},
        {E::Career, "Career"},
        {E::Drift_Series, "Drift_Series"},
        {E::Drag_Series, "Drag_Series"},
        {E::Street_Series, "Street_Series"},
        {E::Daily_Car_Delivery, "Daily_Car_Delivery"},
        {E::Sponsored_Race, "Sponsored_Race"},
    }};
};

template <> struct EnumTable<CarSystem::PerformancePartType> {
    using E = CarSystem::PerformancePartType;
    static constexpr std::array<EnumEntry<E>, 2> entries{{
        {E::Generic, "Generic"},
        {E::ManufacturerSpecific, "ManufacturerSpecific"},
    }};
};

template <> struct EnumTable<CarSystem::PerformancePartSlotState> {
    using E = CarSystem::PerformancePartSlotState;
    static constexpr std::array<EnumEntry<E>, 4> entries{{
        {E::Empty, "Empty"},
        {E::Full, "Full"},
        {E::StageRequired, "StageRequired"},
        {E::StarUpRequired, "StarUpRequired"},
    }};
};

template <> struct EnumTable<CarSystem::CarUpgradeState> {
    using E = CarSystem::CarUpgradeState;
    static constexpr std::array<EnumEntry<E>, 4> entries{{
        {E::Available, "Available"},
        {E::InProgress, "InProgress"},
        {E::StarUpRequired, "StarUpRequired"},
        {E::MaxOut, "MaxOut"},
    }};
};

template <> struct EnumTable<CarSystem::DynamicPriceType> {
    using E = CarSystem::DynamicPriceType;
    static constexpr std::array<EnumEntry<E>, 3> entries{{
        {E::Cash, "Cash"},
        {E::Gold, "Gold"},
        {E::Custom, "Custom"},
    }};
};

} // namespace Zentavo::Common

namespace Zentavo::CarSystem::detail {

// The names content files may use for a tabled enumeration, built from its table.
template <class E> struct TabledEnumNames {
    // The lambda is called on the spot in a constant expression, so the pairs are built during
    // compilation and there is no start-up order to respect.
    static constexpr auto entries = [] {
        const auto& table = Common::EnumEntries<E>();
        // decltype(table) is a reference to const, which std::tuple_size does not accept;
        // stripping it leaves the table's own type. The size then follows the table, for example
        // 19 pairs for CarManufacturer.
        std::array<std::pair<E, std::string_view>, std::tuple_size_v<std::remove_cvref_t<decltype(table)>>>
            names{};
        // Copies by position, so the pairs keep the table's order.
        for (std::size_t i = 0; i < table.size(); ++i) {
            names[i] = {table[i].value, table[i].name};
        }
        return names;
    }();
};

} // namespace Zentavo::CarSystem::detail

// The base class supplies the entries member. Like any explicit specialisation, this one must be
// declared before the first use that would instantiate EnumNames for the type, so code that
// reflects such a field needs this header first.
template <>
struct engine::reflect::EnumNames<Zentavo::CarSystem::CarManufacturer>
    : Zentavo::CarSystem::detail::TabledEnumNames<Zentavo::CarSystem::CarManufacturer> {};
template <>
struct engine::reflect::EnumNames<Zentavo::CarSystem::CarModel>
    : Zentavo::CarSystem::detail::TabledEnumNames<Zentavo::CarSystem::CarModel> {};
template <>
struct engine::reflect::EnumNames<Zentavo::CarSystem::RaceCategory>
    : Zentavo::CarSystem::detail::TabledEnumNames<Zentavo::CarSystem::RaceCategory> {};
template <>
struct engine::reflect::EnumNames<Zentavo::CarSystem::DynamicPriceType>
    : Zentavo::CarSystem::detail::TabledEnumNames<Zentavo::CarSystem::DynamicPriceType> {};
