#pragma once

#include <string_view>

namespace Zentavo::Vehicle {

// The physics layers the race cars and tracks use, named on first use in the first free user
// layer (8 and up) unless a layer already carries the name.
class VehicleLayers {
public:
    static constexpr std::string_view GroundName = "Ground";

    // The road and the open ground: what wheels stand on and an AI driver's rays look past.
    static int Ground();
    // The layer named name, made when missing; -1 when every user layer is taken.
    static int Ensure(std::string_view name);
};

} // namespace Zentavo::Vehicle
