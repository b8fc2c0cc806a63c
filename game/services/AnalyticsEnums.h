/*
 * Defines the small enumerations that analytics calls carry and, for each, the table pairing its
 * values with text. The service controller builds event names from that text, so a changed string
 * changes the names written from then on.
 */
#pragma once

#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstdint>

namespace Zentavo::Analytics {

// The screen a reported button click came from.
enum class AnalyticsScreenType : std::int32_t {
    main_menu = 0,
    daily_reward = 1,
    garage_mm = 2,
    garage = 3,
    blueprints = 4,
    upgrade = 5,
    customize = 6,
    ultimate_season = 7,
    race = 8,
    race_start_screen = 9,
    ads = 10,
    store = 11,
    cars = 12,
};

// Sent as the third segment of a star-up event, between the car and the star level.
enum class AnalyticsStarUpState : std::int32_t {
    star_up = 0,
    star_up_ready = 1,
};

// Shared by the music and sound effects settings events.
enum class AnalyticsSoundState : std::int32_t {
    on = 0,
    off = 1,
};

// Tells money coming in from money going out in the economy events.
enum class AnalyticsResourceFlowType : std::int32_t {
    earning = 0,
    spending = 1,
};

} // namespace Zentavo::Analytics

namespace Zentavo::Common {

template <> struct EnumTable<Analytics::AnalyticsScreenType> {
    using E = Analytics::AnalyticsScreenType;
    // The size is written by hand: a new screen needs a row here and a larger count, since too
    // many rows do not compile and too few leave default entries at the end.
    static constexpr std::array<EnumEntry<E>, 13> entries{{
        {E::main_menu, "main_menu"},
        {E::daily_reward, "daily_reward"},
        {E::garage_mm, "garage_mm"},
        {E::garage, "garage"},
        {E::blueprints, "blueprints"},
        {E::upgrade, "upgrade"},
        {E::customize, "customize"},
        {E::ultimate_season, "ultimate_season"},
        {E::race, "race"},
        {E::race_start_screen, "race_start_screen"},
        {E::ads, "ads"},
        {E::store, "store"},
        {E::cars, "cars"},
    }};
};

template <> struct EnumTable<Analytics::AnalyticsStarUpState> {
    using E = Analytics::AnalyticsStarUpState;
    static constexpr std::array<EnumEntry<E>, 2> entries{{
        {E::star_up, "star_up"},
        {E::star_up_ready, "star_up_ready"},
    }};
};

template <> struct EnumTable<Analytics::AnalyticsSoundState> {
    using E = Analytics::AnalyticsSoundState;
    static constexpr std::array<EnumEntry<E>, 2> entries{{
        {E::on, "on"},
        {E::off, "off"},
    }};
};

template <> struct EnumTable<Analytics::AnalyticsResourceFlowType> {
    using E = Analytics::AnalyticsResourceFlowType;
    static constexpr std::array<EnumEntry<E>, 2> entries{{
        {E::earning, "earning"},
        {E::spending, "spending"},
    }};
};

} // namespace Zentavo::Common
