/*
 * Builds the persistent objects from the asset's list of names, each filled by a builder looked up
 * in a registry, and rebuilds them for a reload. Builders must be registered before
 * InstantiatePrefabs runs, since a name without one is logged and skipped. The objects made are
 * remembered through weak references, which the reload routine later uses to destroy them before
 * it runs the same creation again.
 */
#include "game/shell/OnGameLoadedPrefabInstantiater.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "engine/log/Debug.h"

namespace Zentavo::Managers {

void OnGameLoadedPrefabInstantiater::Describe(engine::reflect::Describer<OnGameLoadedPrefabInstantiater>& d) {
    d.Field("list", "", &OnGameLoadedPrefabInstantiater::list).ContentOnly();
}

std::map<std::string, OnGameLoadedPrefabInstantiater::TemplateBuilder>&
OnGameLoadedPrefabInstantiater::Templates() {
    // Created on first use, so a registration made during static initialisation elsewhere finds a
    // ready map.
    static std::map<std::string, TemplateBuilder> templates;
    return templates;
}

std::vector<engine::WeakRef<engine::GameObject>>& OnGameLoadedPrefabInstantiater::gameObjects() {
    static std::vector<engine::WeakRef<engine::GameObject>> objects;
    return objects;
}

void OnGameLoadedPrefabInstantiater::RegisterTemplate(const std::string& templateName,
                                                      TemplateBuilder builder) {
    // A repeated name replaces the earlier builder.
    Templates()[templateName] = std::move(builder);
}

void OnGameLoadedPrefabInstantiater::ClearTemplates() {
    Templates().clear();
}

void OnGameLoadedPrefabInstantiater::InstantiatePrefabs() {
    auto* asset = engine::Resources::Load<OnGameLoadedPrefabInstantiater>(ResourceName);
    auto& objects = gameObjects();
    // Drops the references only; objects still alive are not destroyed, which is why the reload
    // destroys them first.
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

namespace {

std::string SceneNameOf(Common::SceneNames scene) {
    const auto& table = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto found = table.find(scene);
    return found != table.end() ? found->second.SceneName : std::string{};
}

} // namespace

engine::Routine OnGameLoadedPrefabInstantiater::ReloadAllPrefabs(engine::GameObject* runner) {
    reloading = true;
    const engine::WeakRef<engine::GameObject> self(runner);
    const std::string dummyName = SceneNameOf(Common::SceneNames::Dummy);
    const engine::Scene dummy = engine::SceneManager::CreateScene(dummyName.empty() ? "Dummy" : dummyName);
    engine::SceneManager::SetActiveScene(dummy);
    // Searches afresh after each unload, because removing a scene changes the count and the
    // positions. With scenes A, B and the dummy loaded in that order, it unloads A, then B, then
    // finds only the dummy and stops, as the default Scene was never replaced.
    for (;;) {
        engine::Scene other;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            if (engine::SceneManager::GetSceneAt(i) != dummy) {
                other = engine::SceneManager::GetSceneAt(i);
                break;
            }
        }
        if (!other.IsValid()) {
            break;
        }
        co_await engine::SceneManager::UnloadSceneAsync(other);
    }
    co_await engine::NextFrame{1};
    co_await engine::NextFrame{1};
    // The runner is not in this list, so the object carrying this routine survives the sweep.
    for (const auto& object : gameObjects()) {
        engine::Object::DestroyImmediate(object);
    }
    gameObjects().clear();
    co_await engine::NextFrame{1};
    co_await engine::NextFrame{1};
    InstantiatePrefabs();
    const std::string firstScene = SceneNameOf(Common::SceneNames::FirstScene);
    // Both names are in place before the load, so code that starts with the first scene already
    // reads them.
    auto& variables = Common::GlobalVariablesHolder_SO::Instance();
    variables.CurrentSceneName = firstScene;
    variables.SecondSceneName = SceneNameOf(Common::SceneNames::Main_Menu);
    co_await engine::SceneManager::LoadSceneAsync(firstScene, engine::LoadSceneMode::Single);
    reloading = false;
    // Deferred to the end of the frame: the routine is still running on that object.
    engine::Object::Destroy(self);
}

} // namespace Zentavo::Managers
