#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <array>

namespace Zentavo::InGameSystem {

class LODGroup;

// The levels of detail of a wheel: its first child shows close up, its second from further away.
// Garage and showroom cars in the main menu keep the detailed wheel longer.
class CarWheelsLODSystem : public engine::MonoBehaviour {
public:
    static constexpr float raceDetailedHeight = 0.03f;
    static constexpr float raceSimpleHeight = 0.00075f;
    static constexpr float mainMenuDetailedHeight = 0.05f;
    static constexpr float mainMenuSimpleHeight = 0.01f;
    // The height of a level that has no renderer to show.
    static constexpr float emptyLevelHeight = 0.1f;

    CarWheelsLODSystem() = default;
    CarWheelsLODSystem(const CarWheelsLODSystem& other) = default;

    engine::WeakRef<LODGroup> lodGroup;
    std::array<float, 2> lodPercantages{};

    void CalculateAndSetLODValues(float indexZeroValue, float indexOneValue);

    void Awake() override;
    void Start() override;
};

} // namespace Zentavo::InGameSystem
