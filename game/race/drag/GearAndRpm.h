#pragma once

namespace Zentavo::InGameSystem {

// A gear and the engine speed the shift-timing aid shifts out of it at.
struct GearAndRpm {
    int gear = 0;
    float rpm = 0.0f;
};

} // namespace Zentavo::InGameSystem
