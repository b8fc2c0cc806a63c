#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::InGameSystem {

class CarComponentManager;

// Puts the car components on a race car template built in code: the reference holder and its
// components, the damage and ghost checkers and, last, the manager that drives them. Call it on
// the template's root while it is still inactive, after the kit car is built on it.
class CarComponentsSetUp {
public:
    // The player's car also records challenge data, fades its audio and pushes the opponents it
    // hits; those three work only in races.
    static CarComponentManager& AddTo(engine::GameObject& root, bool isPlayer);
};

} // namespace Zentavo::InGameSystem
