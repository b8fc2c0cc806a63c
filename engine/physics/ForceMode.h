#pragma once

namespace engine {

// How AddForce and its relatives read their argument.
//   Force           a force in newtons over the fixed step: velocity changes by f·dt/m;
//   Acceleration    an acceleration over the fixed step, whatever the mass: velocity changes by f·dt;
//   Impulse         an instant push in N·s: velocity changes by f/m;
//   VelocityChange  an instant change of velocity, whatever the mass.
// For torques, Acceleration and VelocityChange change the angular velocity directly, ignoring the
// body's inertia.
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

} // namespace engine
