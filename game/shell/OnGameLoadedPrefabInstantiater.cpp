#include "game/shell/OnGameLoadedPrefabInstantiater.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"

namespace Zentavo::Managers {

void OnGameLoadedPrefabInstantiater::Describe(engine::reflect::Describer<OnGameLoadedPrefabInstantiater>& d) {
    d.Field("list", "", &OnGameLoadedPrefabInstantiater::list).ContentOnly();
}

std::map<std::string, OnGameLoadedPrefabInstantiater::TemplateBuilder>&
OnGameLoadedPrefabInstantiater::Templates() {
    static std::map<std::string, TemplateBuilder> templates;
    return templates;
}

std::vector<engine::WeakRef<engine::GameObject>>& OnGameLoadedPrefabInstantiater::gameObjects() {
    static std::vector<engine::WeakRef<engine::GameObject>> objects;
    return objects;
}

void OnGameLoadedPrefabInstantiater::RegisterTemplate(const std::string& templateName,
                                                      TemplateBuilder builder) {
    Templates()[templateName] = std::move(builder);
}

void OnGameLoadedPrefabInstantiater::ClearTemplates() {
    Templates().clear();
}

void OnGameLoadedPrefabInstantiater::InstantiatePrefabs() {
    auto* asset = engine::Resources::Load<OnGameLoadedPrefabInstantiater>(ResourceName);
    auto& objects = gameObjects();
    objects.clear();
    if (asset == nullptr) {
        engine::Debug::LogError(std::string("Missing start-up asset ") + ResourceName);
        return;
    }
    objects.reserve(asset->list.size());
    for (const std::string& templateName : asset->list) {
        const auto found = Templates().find(templateName);
        if (found == Templates().end()) {
            engine::Debug::LogError("No start-up template named " + templateName);
            continue;
        }
        engine::GameObject* object = engine::GameObject::Create(templateName);
        engine::Object::DontDestroyOnLoad(object);
        found->second(*object);
        objects.emplace_back(object);
    }
}

} // namespace Zentavo::Managers
