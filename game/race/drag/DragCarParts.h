#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::InGameSystem {

// Puts the drag race's parts on a race car template built in code: the shift judge (the player's or
// the opponent's) and, on the player's car, the gas helper among the car's components. Every
// template gets them, whatever race type it was made for, since a car may be raced in a drag race
// its template was not made for; outside drag races they stay idle. Call it on the template's root
// while it is still inactive, after the car's components are on it.
class DragCarParts {
public:
    static void AddTo(engine::GameObject& root, bool isPlayer);
};

} // namespace Zentavo::InGameSystem
