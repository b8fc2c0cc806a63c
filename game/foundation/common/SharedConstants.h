#pragma once

#include <string_view>

// Constants several subsystems agree on. The classes they belong to (the fuel refill, the wallet,
// the garage free-look camera) take their values from here so the numbers exist in one place.

namespace Zentavo::Common {

// Seconds it takes to refill one unit of fuel (FuelCurrencyController::Interval).
inline constexpr int FuelCurrencyControllerInterval = 900;

// The most fuel the wallet refills up to (LocalCurrencyManager_SO::MaxFuelAmount).
inline constexpr int MaxFuelAmount = 10;

// Name of the garage's orbiting virtual camera (orbitalCameraName of FreeLookInput and FreeLookZoom).
inline constexpr std::string_view OrbitalCameraName = "OrbitalCamera";

} // namespace Zentavo::Common
