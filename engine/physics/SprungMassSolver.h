#pragma once

#include "engine/math/Vector2.h"

#include <span>
#include <vector>

namespace engine {

// Shares a body's weight out among its wheels.
//
// Each wheel is given by where it touches down, in the body's frame relative to the centre of mass,
// seen from above (x right, y forward). The shares add up to the mass and balance about the centre of
// mass, so the springs hold the body level; among all such shares the solver takes the most even one.
// Wheels in a line or all in one place still get shares (the balance is kept along the line, or the
// weight is split evenly); a share never goes negative, even when the centre of mass lies outside the
// wheels.
class SprungMassSolver {
public:
    static std::vector<float> Solve(std::span<const Vector2> wheelPositions, float mass);
};

} // namespace engine
