#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/reflect/Describer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Zentavo::Managers {

// The objects that live for the whole run, made before the first scene loads. The asset lists
// templates by name; each template is a builder registered in code that fills a new object
// (the global manager's template adds the registry, the sub-managers and GlobalManager last,
// so its set-up runs while the object is being made).
class OnGameLoadedPrefabInstantiater : public engine::DataAsset {
public:
    static constexpr const char* ResourceName = "OnGameLoadedPrefabInstantiater";
    using TemplateBuilder = std::function<void(engine::GameObject& root)>;

    std::vector<std::string> list;

    static void Describe(engine::reflect::Describer<OnGameLoadedPrefabInstantiater>& d);

    static void RegisterTemplate(const std::string& templateName, TemplateBuilder builder);
    static void ClearTemplates();

    // Creates every listed template in list order and keeps each across scene loads.
    static void InstantiatePrefabs();
    // The reload routine, run on runner (a persistent object of its own, destroyed at the end):
    // a dummy scene replaces every loaded scene, the persistent objects are destroyed and made
    // again (the whole start-up runs again), then the first scene is loaded alone.
    static engine::Routine ReloadAllPrefabs(engine::GameObject* runner);
    // A reload is under way (from its start until the first scene is loaded again).
    static bool IsReloading() { return reloading; }
    // The objects InstantiatePrefabs made, for the reload to destroy.
    static std::vector<engine::WeakRef<engine::GameObject>>& gameObjects();

private:
    static std::map<std::string, TemplateBuilder>& Templates();
    static inline bool reloading = false;
};

} // namespace Zentavo::Managers
