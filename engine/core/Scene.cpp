#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

bool Scene::IsValid() const {
    return isLoaded();
}

bool Scene::isLoaded() const {
    const auto* record = SceneManager::Find(handleValue);
    return record != nullptr && record->loaded;
}

std::string Scene::name() const {
    const auto* record = SceneManager::Find(handleValue);
    return record != nullptr ? record->name : std::string{};
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const auto* list = SceneManager::RootsOf(handleValue)) {
        for (const Transform* root : *list) {
            roots.push_back(root->gameObject());
        }
    }
    return roots;
}

int Scene::rootCount() const {
    const auto* roots = SceneManager::RootsOf(handleValue);
    return roots != nullptr ? static_cast<int>(roots->size()) : 0;
}

} // namespace engine
