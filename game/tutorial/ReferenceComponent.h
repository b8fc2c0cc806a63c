#pragma once

#include "engine/core/Behaviour.h"
#include "game/tutorial/SerializableGuid.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class GameObject;
}

namespace Zentavo::Tutorial {

// Marks a scene object that tutorials may point at (a button, a slot, a label): while it is enabled
// it is registered under its id, and tutorial data finds it by that id at the moment it asks, so the
// object may come and go with its scene. Screens give it by name with Attach: the names and their ids
// stand in the tutorial content's reference id table (reference_ids.json).
class ReferenceComponent final : public engine::Behaviour {
public:
    SerializableGuid id;
    // The name it was attached under, for messages.
    std::string referenceName;

    const SerializableGuid& Id() const { return id; }

    // Puts a reference component with the id of that name on the object (or gives the id to the one it
    // has). An unknown name is logged and the object stays unfindable.
    static ReferenceComponent* Attach(engine::GameObject& object, std::string_view name);
    // Attach under the name the table gives for the object's own name (for a group of look-alike
    // buttons built in one loop); an object the table does not name is left alone.
    static ReferenceComponent*
    AttachByObjectName(engine::GameObject& object,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> table);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zentavo::Tutorial
