#pragma once

namespace engine {

// How much grip a tyre gives for a given slip, in one direction (forward or sideways).
//
// The curve rises from (0, 0) to the extremum, where its slope is zero, then falls or rises to the
// asymptote, again with zero slope there, and stays flat beyond it. The first piece starts with twice
// the mean slope, so the tyre grips from the smallest slip on. The value times stiffness is the force
// per unit of load on the wheel: 1 on a wheel loaded with 3000 N gives 3000 N.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Force per unit load at a slip of either sign, stiffness included. Never negative: a negative
    // stiffness counts as none, since a tyre that pushes into the slide would feed it without bound.
    float Evaluate(float slip) const;
    // The highest value the curve reaches, stiffness included: the grip of a tyre that does not slide.
    float Peak() const;

    bool operator==(const WheelFrictionCurve&) const = default;
};

} // namespace engine
