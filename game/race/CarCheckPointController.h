#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string_view>

namespace Zentavo::InGameSystem {

// Follows a car through the track's zones and tells the race what it enters: here the AI brake
// zones (tag "BrakeZone"), announced with the zone's target speed on the way in and 0 on the way
// out, for the car's root.
class CarCheckPointController : public engine::MonoBehaviour {
public:
    static constexpr std::string_view brakeZoneTag = "BrakeZone";

    CarCheckPointController() = default;
    CarCheckPointController(const CarCheckPointController& other) = default;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Zentavo::InGameSystem
