#include "game/tutorial/ReferenceComponent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/tutorial/TutorialComponentReferenceManager.h"
#include "game/tutorial/TutorialReferenceIds.h"

namespace Zentavo::Tutorial {

ReferenceComponent* ReferenceComponent::Attach(engine::GameObject& object, std::string_view name) {
    const auto guid = TutorialReferenceIds::IdOf(name);
    if (!guid) {
        engine::Debug::LogError("No tutorial reference id is named \"" + std::string(name) + "\"");
        return nullptr;
    }
    ReferenceComponent* component = object.GetComponent<ReferenceComponent>();
    if (component == nullptr) {
        component = object.AddComponent<ReferenceComponent>();
    } else if (component->isLive() && !component->id.IsEmpty()) {
        TutorialComponentReferenceManager::UnRegister(component->id);
    }
    component->id = *guid;
    component->referenceName = std::string(name);
    if (component->isLive()) {
        TutorialComponentReferenceManager::Register(component->id, component);
    }
    return component;
}

ReferenceComponent* ReferenceComponent::AttachByObjectName(
    engine::GameObject& object, std::initializer_list<std::pair<std::string_view, std::string_view>> table) {
    for (const auto& [objectName, name] : table) {
        if (object.name == objectName) {
            return Attach(object, name);
        }
    }
    return nullptr;
}

void ReferenceComponent::OnEnable() {
    // A component just added has no id yet: Attach registers it once it has one.
    if (!id.IsEmpty()) {
        TutorialComponentReferenceManager::Register(id, this);
    }
}

void ReferenceComponent::OnDisable() {
    // The id goes out whoever holds it: of two live objects under one id, disabling either removes it.
    TutorialComponentReferenceManager::UnRegister(id);
}

} // namespace Zentavo::Tutorial
