#include "engine/core/SceneManager.h"

#include "engine/core/CallSafely.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <utility>

namespace engine {

struct SceneManager::State {
    std::map<int, std::unique_ptr<Record>> records;
    std::vector<int> loaded;
    std::map<std::string, Builder> builders;
    std::vector<Pending> pending;
    int active = 0;
    int persistent = 0;
    int building = 0;
    int nextHandle = 0;
    std::uint64_t nextOrder = 0;
};

// Never destroyed, like the object registry, so no scene object is torn down during exit.
SceneManager::State& SceneManager::GetState() {
    static State* state = std::make_unique<State>().release();
    return *state;
}

void SceneManager::RegisterScene(const std::string& sceneName, Builder builder) {
    GetState().builders[sceneName] = std::move(builder);
}

void SceneManager::RegisterScene(const std::string& sceneName, std::function<void()> builder) {
    RegisterScene(sceneName, Builder([build = std::move(builder)](Scene) { build(); }));
}

void SceneManager::UnregisterScene(const std::string& sceneName) {
    GetState().builders.erase(sceneName);
}

bool SceneManager::IsSceneRegistered(const std::string& sceneName) {
    return GetState().builders.contains(sceneName);
}

void SceneManager::LoadScene(const std::string& sceneName, LoadSceneMode mode) {
    if (!IsSceneRegistered(sceneName)) {
        Debug::LogError("Scene '" + sceneName +
                        "' cannot be loaded: no builder is registered under that name");
        return;
    }
    Pending pending{std::make_shared<AsyncOperation>(), false, sceneName, 0, mode, 0, 0, 0};
    if (Engine::IsStepping()) {
        Enqueue(std::move(pending));
    } else {
        Execute(pending);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& sceneName,
                                                             LoadSceneMode mode) {
    if (!IsSceneRegistered(sceneName)) {
        return FailedOperation("Scene '" + sceneName +
                               "' cannot be loaded: no builder is registered under that name");
    }
    const int frames = std::max(0, framesPerLoad);
    auto operation = std::make_shared<AsyncOperation>();
    Enqueue({operation, false, sceneName, 0, mode, frames, frames, 0});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& sceneName) {
    const Scene scene = GetSceneByName(sceneName);
    if (!scene.IsValid()) {
        return FailedOperation("Scene '" + sceneName + "' cannot be unloaded: it is not loaded");
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    const Record* record = Find(scene.handle());
    if (record == nullptr || !record->loaded || record->persistent) {
        return FailedOperation("Scene '" + scene.name() + "' cannot be unloaded: it is not a loaded scene");
    }
    if (GetState().loaded.size() <= 1) {
        return FailedOperation("Scene '" + record->name +
                               "' cannot be unloaded: it is the last loaded scene");
    }
    const int frames = std::max(0, framesPerLoad);
    auto operation = std::make_shared<AsyncOperation>();
    Enqueue({operation, true, record->name, record->handle, LoadSceneMode::Additive, frames, frames, 0});
    return operation;
}

Scene SceneManager::CreateScene(const std::string& sceneName) {
    if (GetSceneByName(sceneName).IsValid()) {
        Debug::LogError("CreateScene: a scene named '" + sceneName + "' is already loaded");
        return {};
    }
    const Scene scene = NewRecord(sceneName);
    if (Find(GetState().active) == nullptr) {
        ChangeActive(scene.handle());
    }
    return scene;
}

Scene SceneManager::GetActiveScene() {
    const State& state = GetState();
    return Find(state.active) != nullptr ? Scene(state.active) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    const Record* record = Find(scene.handle());
    if (record == nullptr || !record->loaded || record->persistent) {
        Debug::LogError("SetActiveScene: '" + scene.name() + "' is not a loaded scene");
        return false;
    }
    ChangeActive(record->handle);
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(GetState().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = GetState().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        return {};
    }
    return Scene(loaded[static_cast<std::size_t>(index)]);
}

Scene SceneManager::GetSceneByName(const std::string& sceneName) {
    for (const int handle : GetState().loaded) {
        if (Find(handle)->name == sceneName) {
            return Scene(handle);
        }
    }
    return {};
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    const Record* record = Find(scene.handle());
    if (object == nullptr || !object->IsAlive() || record == nullptr || !record->loaded) {
        Debug::LogError("MoveGameObjectToScene: needs a live object and a loaded scene");
        return;
    }
    if (object->transform()->parent() != nullptr) {
        Debug::LogError("MoveGameObjectToScene: " + object->name + " is not a root object");
        return;
    }
    if (object->sceneHandle == record->handle) {
        return;
    }
    RemoveRoot(object->sceneHandle, object->transform());
    SetSceneOfSubtree(object, record->handle);
    AddRoot(record->handle, object->transform());
}

Scene SceneManager::PersistentScene() {
    return Scene(PersistentRecord().handle);
}

SceneManager::Record* SceneManager::Find(int handle) {
    if (handle == 0) {
        return nullptr;
    }
    auto& records = GetState().records;
    const auto it = records.find(handle);
    return it == records.end() ? nullptr : it->second.get();
}

SceneManager::Record& SceneManager::PersistentRecord() {
    State& state = GetState();
    if (Record* record = Find(state.persistent)) {
        return *record;
    }
    auto record = std::make_unique<Record>();
    record->handle = ++state.nextHandle;
    record->name = "DontDestroyOnLoad";
    record->loaded = true;
    record->persistent = true;
    state.persistent = record->handle;
    Record& added = *record;
    state.records[record->handle] = std::move(record);
    return added;
}

Scene SceneManager::SceneForNewObject() {
    State& state = GetState();
    if (Find(state.building) != nullptr) {
        return Scene(state.building);
    }
    if (const Record* active = Find(state.active); active != nullptr && active->loaded) {
        return Scene(state.active);
    }
    const Scene untitled = NewRecord("Untitled");
    state.active = untitled.handle();
    return untitled;
}

std::vector<Transform*>* SceneManager::RootsOf(int handle) {
    Record* record = Find(handle);
    return record != nullptr ? &record->roots : nullptr;
}

void SceneManager::AddRoot(int handle, Transform* root) {
    if (auto* roots = RootsOf(handle)) {
        roots->push_back(root);
    }
}

void SceneManager::RemoveRoot(int handle, Transform* root) {
    if (auto* roots = RootsOf(handle)) {
        std::erase(*roots, root);
    }
}

void SceneManager::SetSceneOfSubtree(GameObject* object, int handle) {
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    for (GameObject* member : subtree) {
        member->sceneHandle = handle;
    }
}

Scene SceneManager::NewRecord(const std::string& sceneName) {
    State& state = GetState();
    auto record = std::make_unique<Record>();
    record->handle = ++state.nextHandle;
    record->name = sceneName;
    record->loaded = true;
    const int handle = record->handle;
    state.records[handle] = std::move(record);
    state.loaded.push_back(handle);
    return Scene(handle);
}

void SceneManager::ChangeActive(int handle) {
    State& state = GetState();
    const int previous = state.active;
    state.active = handle;
    if (previous != handle) {
        CallSafely([&] { activeSceneChanged.Raise(Scene(previous), Scene(handle)); },
                   "activeSceneChanged listener");
    }
}

void SceneManager::Execute(Pending& pending) {
    if (pending.unload) {
        ExecuteUnload(pending);
    } else {
        ExecuteLoad(pending);
    }
}

void SceneManager::ExecuteLoad(Pending& pending) {
    State& state = GetState();
    const auto found = state.builders.find(pending.sceneName);
    if (found == state.builders.end()) {
        const std::string message =
            "Scene '" + pending.sceneName + "' cannot be loaded: no builder is registered under that name";
        Debug::LogError(message);
        pending.operation->Fail(message);
        return;
    }
    const Builder builder = found->second;
    const int previousActive = state.active;
    if (pending.mode == LoadSceneMode::Single) {
        // The active scene changes once, from the old one to the new one, not through the gap.
        state.active = 0;
        const std::vector<int> unloading = state.loaded;
        for (const int handle : unloading) {
            if (Record* record = Find(handle)) {
                UnloadRecord(*record);
            }
        }
    }

    const Scene scene = NewRecord(pending.sceneName);
    const int previousBuilding = state.building;
    state.building = scene.handle();
    std::string error;
    const std::string context = "building scene '" + pending.sceneName + "'";
    try {
        builder(scene);
    } catch (const std::exception& exception) {
        Debug::LogException(exception, context);
        error = context + " failed: " + exception.what();
    } catch (...) {
        error = context + " failed";
        Debug::LogError(error);
    }
    state.building = previousBuilding;

    const Record* active = Find(state.active);
    if (pending.mode == LoadSceneMode::Single || active == nullptr || !active->loaded) {
        state.active = pending.mode == LoadSceneMode::Single ? previousActive : state.active;
        ChangeActive(scene.handle());
    }
    CallSafely([&] { sceneLoaded.Raise(scene, pending.mode); }, "sceneLoaded listener");
    if (error.empty()) {
        pending.operation->Complete();
    } else {
        pending.operation->Fail(error);
    }
}

void SceneManager::ExecuteUnload(Pending& pending) {
    Record* record = Find(pending.sceneHandle);
    if (record == nullptr) {
        pending.operation->Fail("Scene '" + pending.sceneName + "' is unknown");
        return;
    }
    if (!record->loaded) {
        pending.operation->Complete();
        return;
    }
    if (GetState().loaded.size() <= 1) {
        const std::string message =
            "Scene '" + record->name + "' cannot be unloaded: it is the last loaded scene";
        Debug::LogError(message);
        pending.operation->Fail(message);
        return;
    }
    UnloadRecord(*record);
    pending.operation->Complete();
}

void SceneManager::UnloadRecord(Record& record) {
    while (!record.roots.empty()) {
        GameObject* root = record.roots.front()->gameObject();
        const std::size_t before = record.roots.size();
        ComponentLifecycle::DestroyObject(*root);
        if (record.roots.size() == before && !record.roots.empty() &&
            record.roots.front()->gameObject() == root) {
            record.roots.erase(record.roots.begin());
        }
    }
    State& state = GetState();
    record.loaded = false;
    std::erase(state.loaded, record.handle);
    if (state.active == record.handle) {
        ChangeActive(state.loaded.empty() ? 0 : state.loaded.front());
    }
    const Scene scene(record.handle);
    CallSafely([&] { sceneUnloaded.Raise(scene); }, "sceneUnloaded listener");
}

std::shared_ptr<AsyncOperation> SceneManager::FailedOperation(const std::string& message) {
    Debug::LogError(message);
    auto operation = std::make_shared<AsyncOperation>();
    operation->Fail(message);
    return operation;
}

void SceneManager::Enqueue(Pending pending) {
    State& state = GetState();
    pending.order = ++state.nextOrder;
    state.pending.push_back(std::move(pending));
}

void SceneManager::ProcessFrame() {
    State& state = GetState();
    if (state.pending.empty()) {
        return;
    }
    auto current = std::exchange(state.pending, {});
    std::vector<Pending> ready;
    std::vector<Pending> waiting;
    for (auto& pending : current) {
        if (pending.framesLeft > 0) {
            --pending.framesLeft;
        }
        const float fraction = pending.framesTotal > 0
                                   ? 1.0f - static_cast<float>(pending.framesLeft) / pending.framesTotal
                                   : 1.0f;
        pending.operation->SetProgress(pending.unload ? fraction * 0.99f : fraction * 0.9f);
        const bool isReady =
            pending.framesLeft == 0 && (pending.unload || pending.operation->allowSceneActivation);
        (isReady ? ready : waiting).push_back(std::move(pending));
    }
    // Operations started by the ones executed below join behind those still waiting.
    state.pending = std::move(waiting);
    std::stable_sort(ready.begin(), ready.end(), [](const Pending& a, const Pending& b) {
        return a.operation->priority > b.operation->priority;
    });
    for (auto& pending : ready) {
        Execute(pending);
    }
}

void SceneManager::Reset() {
    State& state = GetState();
    state.pending.clear();
    std::vector<int> handles;
    for (const auto& [handle, record] : state.records) {
        handles.push_back(handle);
    }
    for (const int handle : handles) {
        Record* record = Find(handle);
        while (record != nullptr && !record->roots.empty()) {
            GameObject* root = record->roots.front()->gameObject();
            ComponentLifecycle::DestroyObject(*root);
            if (!record->roots.empty() && record->roots.front()->gameObject() == root) {
                record->roots.erase(record->roots.begin());
            }
        }
    }
    state.records.clear();
    state.loaded.clear();
    state.builders.clear();
    state.active = 0;
    state.persistent = 0;
    state.building = 0;
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
    framesPerLoad = 2;
}

} // namespace engine
