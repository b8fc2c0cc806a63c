#pragma once

#include <string>

namespace engine {

// How the friction or bounciness of two touching surfaces combine into the one the contact uses.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// The surface of a collider: friction and bounciness. Colliders share materials through
// std::shared_ptr, and the material's identity is what the game's ground table keys on, so two
// materials with equal numbers are still two different grounds.
class PhysicMaterial {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) : name(std::move(name)) {}

    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // The value two surfaces share: the mode of higher rank wins (Maximum over Multiply over Minimum
    // over Average), whichever side asks for it.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

} // namespace engine
