/*
 * Defines the race list categories and maps each one to its text name through a specialization of
 * EnumTable, so generic code that reads that table can also handle this enum.
 */
#pragma once

#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstdint>

namespace Zentavo::CarSystem {

// The kinds of race lists, which unlock in turn.
enum class RaceCategory : std::int32_t {
    Money_Grinder = 0,
    Career = 1,
    Drift_Series = 2,
    Drag_Series = 3,
    Street_Series = 4,
    Daily_Car_Delivery = 5,
    Sponsored_Race = 6,
};

} // namespace Zentavo::CarSystem

namespace Zentavo::Common {

template <> struct EnumTable<CarSystem::RaceCategory> {
    // The size is written by hand and must follow the enum: a new category needs an entry here and
    // a larger count. A count above the number of entries would leave value-initialized ones at
    // the end.
    static constexpr std::array<EnumEntry<CarSystem::RaceCategory>, 7> entries{{
        {CarSystem::RaceCategory::Money_Grinder, "Money_Grinder"},
        {CarSystem::RaceCategory::Career, "Career"},
        {CarSystem::RaceCategory::Drift_Series, "Drift_Series"},
        {CarSystem::RaceCategory::Drag_Series, "Drag_Series"},
        {CarSystem::RaceCategory::Street_Series, "Street_Series"},
        {CarSystem::RaceCategory::Daily_Car_Delivery, "Daily_Car_Delivery"},
        {CarSystem::RaceCategory::Sponsored_Race, "Sponsored_Race"},
    }};
};

} // namespace Zentavo::Common
