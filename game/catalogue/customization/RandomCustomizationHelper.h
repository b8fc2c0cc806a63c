#pragma once

namespace engine {
class RandomGenerator;
}

namespace Zentavo::CarSystem {

class CarDatabase_SO;

// Dresses a generated car (an opponent, a lent car) in random items.
class RandomCustomizationHelper {
public:
    // For every kind in enumeration order that the car has a group with items for, chooses the item
    // at a random index of the engine's shared generator; lock states stay as they are.
    static void RandomizeCustomization(const CarDatabase_SO& car);
    // The same, drawing from the given generator, for draws that must not move the shared one.
    static void RandomizeCustomization(const CarDatabase_SO& car, engine::RandomGenerator& generator);
};

} // namespace Zentavo::CarSystem
