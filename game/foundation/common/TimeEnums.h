/*
 * Defines four enumerations for countdowns and time units, and pairs each with an EnumTable
 * specialisation that lists its values beside their names. Enumeration and table are kept in step
 * by hand: a new member needs its own entry and a larger array size. The entries follow ascending
 * value order, and each name is spelled exactly like its member.
 */
#pragma once

#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstdint>

// Enumerations of countdown timers and time units. Their values are stored data: never renumber a member.

namespace Zentavo::Common {

// Where a saved countdown stands.
enum class UnbiasedTimerStatus : std::int32_t {
    NOT_STARTED = 0,
    IN_PROG = 1,
    COMPLETED_NOT_SHOWN = 2,
    USER_HAS_SEEN = 3,
};

// The entry count is written out, so adding an entry without raising the 4 does not compile.
template <> struct EnumTable<UnbiasedTimerStatus> {
    static constexpr std::array<EnumEntry<UnbiasedTimerStatus>, 4> entries{{
        {UnbiasedTimerStatus::NOT_STARTED, "NOT_STARTED"},
        {UnbiasedTimerStatus::IN_PROG, "IN_PROG"},
        {UnbiasedTimerStatus::COMPLETED_NOT_SHOWN, "COMPLETED_NOT_SHOWN"},
        {UnbiasedTimerStatus::USER_HAS_SEEN, "USER_HAS_SEEN"},
    }};
};

// The fixed countdowns known by name.
enum class UnbiasedTimerSaveNames : std::int32_t {
    // Being zero, this is what a value-initialised UnbiasedTimerSaveNames{} holds, so it names
    // none of the three countdowns below.
    NONE = 0,
    DAILY_PACKS = 1,
    PREMIUM_PACKS = 2,
    OFFERS = 3,
};

template <> struct EnumTable<UnbiasedTimerSaveNames> {
    static constexpr std::array<EnumEntry<UnbiasedTimerSaveNames>, 4> entries{{
        {UnbiasedTimerSaveNames::NONE, "NONE"},
        {UnbiasedTimerSaveNames::DAILY_PACKS, "DAILY_PACKS"},
        {UnbiasedTimerSaveNames::PREMIUM_PACKS, "PREMIUM_PACKS"},
        {UnbiasedTimerSaveNames::OFFERS, "OFFERS"},
    }};
};

// How a repeating countdown restarts.
enum class InfiniteUnbiasedTimerType : std::int32_t {
    NORMAL = 0,
    DAILY = 1,
    WEEKLY = 2,
};

template <> struct EnumTable<InfiniteUnbiasedTimerType> {
    static constexpr std::array<EnumEntry<InfiniteUnbiasedTimerType>, 3> entries{{
        {InfiniteUnbiasedTimerType::NORMAL, "NORMAL"},
        {InfiniteUnbiasedTimerType::DAILY, "DAILY"},
        {InfiniteUnbiasedTimerType::WEEKLY, "WEEKLY"},
    }};
};

// A unit of time.
enum class TimeUnit : std::int32_t {
    // The values rank the units from finest to coarsest and are not lengths: Hours is 3, which
    // says nothing about seconds.
    Milliseconds = 0,
    Seconds = 1,
    Minutes = 2,
    Hours = 3,
    Days = 4,
};

template <> struct EnumTable<TimeUnit> {
    static constexpr std::array<EnumEntry<TimeUnit>, 5> entries{{
        {TimeUnit::Milliseconds, "Milliseconds"},
        {TimeUnit::Seconds, "Seconds"},
        {TimeUnit::Minutes, "Minutes"},
        {TimeUnit::Hours, "Hours"},
        {TimeUnit::Days, "Days"},
    }};
};

} // namespace Zentavo::Common
