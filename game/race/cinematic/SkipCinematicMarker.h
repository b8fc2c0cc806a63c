#pragma once

#include <string_view>

namespace Zentavo::InGameSystem {

// The marker type of an opening film's skip point: a skip jumps to the first such marker.
struct SkipCinematicMarker {
    static constexpr std::string_view Type = "SkipCinematicMarker";
};

} // namespace Zentavo::InGameSystem
