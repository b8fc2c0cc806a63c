/*
 * Runs loads by address as a queue of operations that move on once per frame. Start puts an
 * operation into pending; Tick then takes it through a download, if it needs one, and a countdown
 * of frames to its perform function, or for a scene through AdvanceScene. Finish records the
 * result and raises the callbacks. The functions share the one State behind TheState, where the
 * template cache only watches templates that operations own. Release and Reset both go through
 * Drop, which marks an operation as released so that Tick passes it over.
 */
#include "engine/assets/Addressables.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Set while the process tears its statics down, when the objects of templates may already be gone.
bool shuttingDown = false;

} // namespace

namespace detail {

// The hidden root a prefab's instances are copied from, alive while some operation holds it.
struct PrefabTemplate {
    // Weak, because the root can be destroyed by other code while operations still hold the
    // template; AcquireTemplate checks for that and builds a new one.
    WeakRef<GameObject> object;

    PrefabTemplate() = default;
    // The destructor destroys the root, so a copy would destroy it under the other holders.
    PrefabTemplate(const PrefabTemplate&) = delete;
    PrefabTemplate& operator=(const PrefabTemplate&) = delete;
    ~PrefabTemplate() {
        if (!shuttingDown && object) {
            Object::DestroyImmediate(object.get());
        }
    }
};

// Null both when the operation holds no template and when the template's root object is gone.
GameObject* AddressOperation::Template() const {
    return prefab == nullptr ? nullptr : prefab->object.get();
}

} // namespace detail

// Looks the scene up by name on each call, so the answer follows what SceneManager has at that
// moment.
Scene SceneInstance::scene() const {
    return SceneManager::GetSceneByName(sceneName);
}

namespace {

using Operation = detail::AddressOperation;

struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // A destructor's body runs before the members are destroyed, so the flag is already set when
    // the operations in pending and instances let go of their templates.
    ~State() { shuttingDown = true; }

    std::map<std::string, Addressables::PrefabBuilder> prefabs;
    // Weak pointers, so the cache does not keep a template alive once the last operation holding
    // it is dropped.
    std::map<std::string, std::weak_ptr<detail::PrefabTemplate>> templates;
    std::map<std::type_index, std::function<void(Operation&)>> providers;
    // Kept in the order of the MarkRemote calls, which decides between overlapping prefixes.
    std::vector<std::pair<std::string, std::int64_t>> remote;
    std::set<std::string> downloaded;
    bool networkAvailable = true;
    Addressables::ExceptionHandler exceptionHandler = &Addressables::LogException;
    // Owns the running operations, so a load completes even if the caller has thrown its handle
    // away.
    std::vector<std::shared_ptr<Operation>> pending;
    // Succeeded instantiations, kept so that ReleaseInstance can get from an object back to its
    // operation.
    std::vector<std::shared_ptr<Operation>> instances;
    // Every operation handed out, so a reset can invalidate handles the caller still holds.
    std::vector<std::weak_ptr<Operation>> issued;
    bool hooked = false;
};

State& TheState() {
    static State state;
    return state;
}

std::int64_t RemoteBytes(const std::string& key) {
    const State& state = TheState();
    if (state.downloaded.count(key) != 0) {
        return 0;
    }
    // The first matching prefix wins, not the longest: with "cars/" marked at 100 bytes and then
    // "cars/red" at 40, the key "cars/red1" gives 100.
    for (const auto& [prefix, bytes] : state.remote) {
        if (key.starts_with(prefix)) {
            return bytes;
        }
    }
    return 0;
}

std::shared_ptr<detail::PrefabTemplate> AcquireTemplate(const std::string& key) {
    State& state = TheState();
    // Both checks are needed: an operation may still hold the template although its root object
    // has been destroyed.
    if (auto existing = state.templates[key].lock(); existing != nullptr && existing->object) {
        return existing;
    }
    const auto builder = state.prefabs.find(key);
    if (builder == state.prefabs.end()) {
        throw std::runtime_error("no prefab at address \"" + key + "\"");
    }
    GameObject* root = GameObject::Create(key);
    root->SetActive(false);
    Object::DontDestroyOnLoad(root);
    auto made = std::make_shared<detail::PrefabTemplate>();
    // The template takes charge of the root before the builder runs, so a builder that throws has
    // its half-filled root destroyed with it. The cache entry is written only after the builder
    // returns, so such a root is never shared.
    made->object = root;
    builder->second(*root);
    state.templates[key] = made;
    return made;
}

// Raises the typed callbacks first, then the typeless ones. Each group has its own try block, so
// an exception from one is logged and the next group still runs.
void RaiseCompleted(const std::shared_ptr<Operation>& operation) {
    const AsyncOperationHandle<> handle(operation);
    // Copied first: a callback may subscribe more callbacks of another type.
    const auto typed = operation->completed;
    for (const auto& [type, callbacks] : typed) {
        try {
            callbacks->Raise(operation);
        } catch (const std::exception& exception) {
            Debug::LogException(exception, "Completed callback of address \"" + operation->key + "\"");
        }
    }
    try {
        operation->completedTypeless.Raise(handle);
    } catch (const std::exception& exception) {
        Debug::LogException(exception, "Completed callback of address \"" + operation->key + "\"");
    }
}

// An empty error text means success. The done flag, percent and status are set before the handler
// and the callbacks run, so both see a finished operation; percent is 1 after a failure too.
void Finish(const std::shared_ptr<Operation>& operation, std::string error, bool remoteProvider = false) {
    operation->done = true;
    operation->percent = 1.0f;
    if (error.empty()) {
        operation->status = AsyncOperationStatus::Succeeded;
    } else {
        operation->status = AsyncOperationStatus::Failed;
        operation->error = std::move(error);
        // Copied: the handler may put another in its place.
        const Addressables::ExceptionHandler handler = TheState().exceptionHandler;
        if (handler) {
            try {
                handler(AsyncOperationHandle<>(operation),
                        AssetLoadException{operation->error, remoteProvider});
            } catch (const std::exception& exception) {
                Debug::LogException(exception, "Exception handler of address \"" + operation->key + "\"");
            }
        }
    }
    // Listed before the callbacks run, so a callback can already pass the new object to
    // ReleaseInstance.
    if (operation->kind == Operation::Kind::Instance &&
        operation->status == AsyncOperationStatus::Succeeded) {
        TheState().instances.push_back(operation);
    }
    RaiseCompleted(operation);
}

// One frame of a download; true once the content is on the device.
bool Download(const std::shared_ptr<Operation>& operation) {
    DownloadStatus& download = operation->download;
    if (download.isDone) {
        return true;
    }
    // Checked on every frame of a running download, so losing the network halfway fails it;
    // content already on the device never gets here.
    if (!TheState().networkAvailable) {
        Finish(operation, "download of \"" + operation->key + "\" failed: no network", true);
        return false;
    }
    // Rounds up so the download takes no more than downloadFrames frames: 10 bytes over 3 frames
    // give a step of (10 + 2) / 3 = 4, so the count goes 4, 8, 10.
    const std::int64_t step = (download.totalBytes + std::max(1, Addressables::downloadFrames) - 1) /
                              std::max(1, Addressables::downloadFrames);
    download.downloadedBytes = std::min(download.totalBytes, download.downloadedBytes + step);
    operation->percent = 0.9f * download.percent();
    if (download.downloadedBytes >= download.totalBytes) {
        download.isDone = true;
        // Remembers the whole address, not the prefix, so other addresses under the same remote
        // prefix still have to download.
        TheState().downloaded.insert(operation->key);
    }
    // Also false on the frame that brings the last bytes, so loading begins one frame later: with
    // 3 download frames and framesPerLoad at 1, those 10 bytes finish loading on the fourth tick.
    return false;
}

void AdvanceScene(const std::shared_ptr<Operation>& operation) {
    SceneInstance& scene = operation->scene;
    // A null loadOperation means the scene load has not been started; this happens on the first
    // frame after the download, with the address used as the scene name.
    if (scene.loadOperation == nullptr) {
        scene.sceneName = operation->key;
        scene.loadOperation =
            SceneManager::LoadSceneAsync(operation->key, static_cast<LoadSceneMode>(operation->sceneMode));
        scene.loadOperation->allowSceneActivation = operation->activateOnLoad;
        scene.loadOperation->priority = operation->priority;
    }
    const AsyncOperation& load = *scene.loadOperation;
    // The maximum keeps percent from falling back when the scene's own progress starts below what
    // the download had reached.
    operation->percent = std::max(operation->percent, load.progress());
    if (load.isDone()) {
        Finish(operation, load.failed() ? load.error() : std::string());
    } else if (!operation->activateOnLoad && load.progress() >= 0.9f) {
        Finish(operation, {});
    }
}

// Moves one operation on by a frame; true once it is done.
bool Advance(const std::shared_ptr<Operation>& operation) {
    // A false result means either still downloading or failed, and the done flag tells which.
    if (!Download(operation)) {
        return operation->done;
    }
    if (operation->kind == Operation::Kind::Scene) {
        AdvanceScene(operation);
        return operation->done;
    }
    // With framesLeft at 1 the work is done on this frame, with 2 on the next. Scenes have
    // returned above and skip this countdown.
    if (--operation->framesLeft > 0) {
        return false;
    }
    std::string error;
    try {
        // Empty when no provider was registered for the type as the load started; the caller
        // learns of it here, through a failed operation, and not from the call itself.
        if (!operation->perform) {
            throw std::runtime_error("nothing can be loaded as that type from address \"" + operation->key +
                                     "\"");
        }
        // Prefab builders, providers and the lambdas given to Start signal failure by throwing;
        // the exception's text becomes the operation's error.
        operation->perform(*operation);
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    Finish(operation, std::move(error));
    return true;
}

} // namespace

void Addressables::RegisterPrefab(const std::string& address, PrefabBuilder builder) {
    // Replaces an earlier builder, but a template that is still held goes on being used for the
    // address until it is let go.
    TheState().prefabs[address] = std::move(builder);
}

bool Addressables::IsPrefabRegistered(const std::string& address) {
    return TheState().prefabs.count(address) != 0;
}

void Addressables::SetProvider(std::type_index type, Perform provider) {
    TheState().providers[type] = std::move(provider);
}

Addressables::Perform Addressables::ProviderFor(std::type_index type) {
    const State& state = TheState();
    const auto found = state.providers.find(type);
    // Returns a copy, so replacing a provider later does not change operations that have already
    // started.
    return found == state.providers.end() ? Perform() : found->second;
}

void Addressables::MarkRemote(const std::string& addressPrefix, std::int64_t bytes) {
    // Counts for operations started from now on; Start has already fixed the byte count of the
    // earlier ones.
    TheState().remote.emplace_back(addressPrefix, bytes);
}

void Addressables::SetNetworkAvailable(bool available) {
    TheState().networkAvailable = available;
}

void Addressables::ClearDownloadCache() {
    TheState().downloaded.clear();
}

void Addressables::LoadPrefab(detail::AddressOperation& operation) {
    // Storing the shared pointer in the operation is what keeps the template alive until Drop.
    operation.prefab = AcquireTemplate(operation.key);
}

void Addressables::EnsureHooks() {
    State& state = TheState();
    if (state.hooked) {
        return;
    }
    // Reset leaves this flag set, so the two hooks are added once and not again after a reset.
    state.hooked = true;
    Engine::AddHook(
        EnginePhase::Update, [] { Tick(); }, 0, "addressables");
    Engine::AddHook(
        EnginePhase::Reset, [] { Reset(); }, 0, "addressables");
}

// Only queues the operation. Callers fill in further fields, such as the position or scene mode,
// after it returns, which works because nothing is performed before Tick.
std::shared_ptr<detail::AddressOperation> Addressables::Start(detail::AddressOperation::Kind kind,
                                                              const std::string& key, Perform perform) {
    EnsureHooks();
    auto operation = std::make_shared<Operation>();
    operation->kind = kind;
    operation->key = key;
    operation->perform = std::move(perform);
    operation->framesLeft = std::max(1, framesPerLoad);
    // A size query gets no download set up, since it only reports the bytes. For other kinds, 0
    // bytes marks the download as done from the start.
    if (kind != Operation::Kind::DownloadSize) {
        const std::int64_t bytes = RemoteBytes(key);
        operation->download = {bytes, 0, bytes == 0};
    }
    TheState().pending.push_back(operation);
    TheState().issued.push_back(operation);
    return operation;
}

AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(const std::string& key, Vector3 position,
                                                                Quaternion rotation, Transform* parent) {
    auto operation = Start(Operation::Kind::Instance, key, [](Operation& self) {
        self.prefab = AcquireTemplate(self.key);
        Transform* under = self.parent.get();
        // Tells a parent that has been destroyed from one that was never given: the first fails
        // the load, the second puts the instance at the top level.
        if (under == nullptr && self.parent.expired()) {
            throw std::runtime_error("the parent for \"" + self.key + "\" was destroyed before it loaded");
        }
        GameObject* made =
            Object::Instantiate(*self.prefab->object.get(), self.position, self.rotation, under);
        // The copy comes from an inactive template, so it has to be switched on here.
        made->SetActive(true);
        self.instance = made;
    });
    operation->position = position;
    operation->rotation = rotation;
    operation->parent = parent;
    return AsyncOperationHandle<GameObject>(std::move(operation));
}

AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(const std::string& key, Transform* parent) {
    return InstantiateAsync(key, Vector3::zero(), Quaternion::identity(), parent);
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                                 bool activateOnLoad, int priority) {
    // Needs no perform function, because Advance hands scenes to AdvanceScene before it would call
    // one.
    auto operation = Start(Operation::Kind::Scene, key, {});
    operation->sceneMode = static_cast<int>(mode);
    operation->activateOnLoad = activateOnLoad;
    operation->priority = priority;
    return AsyncOperationHandle<SceneInstance>(std::move(operation));
}

std::shared_ptr<AsyncOperation>
Addressables::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle) {
    // Taken before Release, which makes the handle invalid.
    const std::string sceneName = handle.key();
    Release(handle);
    return SceneManager::UnloadSceneAsync(sceneName);
}

AsyncOperationHandle<std::int64_t> Addressables::GetDownloadSizeAsync(const std::string& key) {
    return AsyncOperationHandle<std::int64_t>(Start(
        Operation::Kind::DownloadSize, key, [](Operation& self) { self.size = RemoteBytes(self.key); }));
}

namespace {

// Lets go of all that the operation holds. The object is only asked to be destroyed, so the
// reference is cleared here as well.
void Drop(Operation& operation) {
    operation.released = true;
    if (GameObject* instance = operation.instance.get()) {
        Object::Destroy(instance);
    }
    operation.instance.reset();
    operation.prefab.reset();
    operation.kept.reset();
    operation.keptPointer = nullptr;
    operation.dataAsset = nullptr;
}

} // namespace

void Addressables::Release(const AsyncOperationHandle<>& handle) {
    if (!handle.IsValid()) {
        return;
    }
    // A running operation stays in pending; Tick skips it by its released flag and then erases it.
    Drop(*handle.operation());
    auto& instances = TheState().instances;
    instances.erase(std::remove(instances.begin(), instances.end(), handle.operation()), instances.end());
}

bool Addressables::ReleaseInstance(GameObject* instance) {
    if (instance == nullptr) {
        return false;
    }
    for (const auto& operation : TheState().instances) {
        if (operation->instance.get() == instance) {
            // Release erases from the list this loop walks, so the function must return without
            // another step. The temporary handle keeps the operation alive meanwhile.
            Release(AsyncOperationHandle<>(operation));
            return true;
        }
    }
    return false;
}

const Addressables::ExceptionHandler& Addressables::GetExceptionHandler() {
    return TheState().exceptionHandler;
}

void Addressables::SetExceptionHandler(ExceptionHandler handler) {
    TheState().exceptionHandler = std::move(handler);
}

void Addressables::LogException(const AsyncOperationHandle<>& handle, const AssetLoadException& exception) {
    (void)handle;
    Debug::LogError("Addressables: " + exception.message);
}

void Addressables::Reset() {
    State& state = TheState();
    state.exceptionHandler = &Addressables::LogException;
    // Goes through issued because finished asset loads are in neither pending nor instances, yet
    // their callers may still hold handles.
    for (const auto& issued : state.issued) {
        if (const auto operation = issued.lock()) {
            Drop(*operation);
        }
    }
    state.issued.clear();
    state.pending.clear();
    state.instances.clear();
    state.templates.clear();
    state.prefabs.clear();
    state.remote.clear();
    state.downloaded.clear();
    state.networkAvailable = true;
}

void Addressables::Tick() {
    State& state = TheState();
    // Operations started by callbacks in this frame move from the next frame on.
    const std::vector<std::shared_ptr<Operation>> running = state.pending;
    for (const auto& operation : running) {
        // Checked for each operation as its turn comes, since a callback earlier in the same pass
        // may have released it or called Reset.
        if (!operation->released && !operation->done) {
            Advance(operation);
        }
    }
    auto& pending = state.pending;
    // Works on the live list, so operations added by callbacks during the pass stay queued.
    pending.erase(
        std::remove_if(pending.begin(), pending.end(),
                       [](const auto& operation) { return operation->released || operation->done; }),
        pending.end());
    auto& instances = state.instances;
    // Drops operations whose object was destroyed without ReleaseInstance; if nobody else holds
    // the operation, its share of the template goes too.
    instances.erase(std::remove_if(instances.begin(), instances.end(),
                                   [](const auto& operation) { return !operation->instance; }),
                    instances.end());
    auto& issued = state.issued;
    issued.erase(std::remove_if(issued.begin(), issued.end(),
                                [](const auto& operation) { return operation.expired(); }),
                 issued.end());
}

} // namespace engine
