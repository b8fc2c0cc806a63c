#pragma once

#include "engine/reflect/EnumNames.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Zentavo::StoreSystem {

// Which concrete price a content file means. Prices are never saved, so these numbers live only in
// content files, where designers may also write the names.
enum class PriceKind : std::int32_t {
    Cash = 0,
    Gold = 1,
    Ticket = 2,
    Fuel = 3,
    RewardedVideo = 4,
    Free = 5,
    RaceEvent = 6,
};

} // namespace Zentavo::StoreSystem

template <> struct engine::reflect::EnumNames<Zentavo::StoreSystem::PriceKind> {
    using PriceKind = Zentavo::StoreSystem::PriceKind;
    static constexpr std::pair<PriceKind, std::string_view> entries[] = {
        {PriceKind::Cash, "Cash"},
        {PriceKind::Gold, "Gold"},
        {PriceKind::Ticket, "Ticket"},
        {PriceKind::Fuel, "Fuel"},
        {PriceKind::RewardedVideo, "RewardedVideo"},
        {PriceKind::Free, "Free"},
        {PriceKind::RaceEvent, "RaceEvent"},
    };
};
