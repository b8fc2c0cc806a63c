#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/events/Event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Scenes: what is loaded, what is active, and how one scene gives way to another.
//
// A scene is made by a builder, C++ code registered under the scene's name, that creates the
// scene's objects (they land in the scene under construction). Rules:
//   - A single load unloads every loaded scene (the persistent DontDestroyOnLoad scene excepted),
//     builds the new one and makes it active. An additive load builds it beside the others.
//   - LoadSceneAsync takes framesPerLoad frames, checked at the start of each frame, so loads are
//     the same on every run. With allowSceneActivation false the operation stops at progress 0.9
//     and the scene is built once activation is allowed. Among loads ready in one frame the higher
//     priority goes first, then the older.
//   - LoadScene is immediate outside the frame loop; called during a frame, it happens at the start
//     of the next one, so no object is destroyed under the code that asked for the change.
//   - A name with no builder, or an unload of a scene that is not loaded (or of the last loaded
//     scene), fails its operation with an error that is also logged.
//   - New objects go into the scene under construction, else the active scene; when no scene is
//     loaded yet an empty "Untitled" scene is made for them.
//   - Events: sceneUnloaded for each unloaded scene, activeSceneChanged(previous, next), then
//     sceneLoaded(scene, mode), then the operation completes.

namespace engine {

class GameObject;
class Transform;

enum class LoadSceneMode { Single, Additive };

// The engine's scene list and loader; see the banner above.
class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    static void RegisterScene(const std::string& sceneName, Builder builder);
    static void RegisterScene(const std::string& sceneName, std::function<void()> builder);
    static void UnregisterScene(const std::string& sceneName);
    static bool IsSceneRegistered(const std::string& sceneName);

    static void LoadScene(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& sceneName,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& sceneName);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    // An empty loaded scene; invalid (error logged) when a loaded scene already has the name.
    static Scene CreateScene(const std::string& sceneName);

    static Scene GetActiveScene();
    // Refused for a scene that is not loaded (the persistent scene is never loaded in this sense).
    static bool SetActiveScene(Scene scene);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // The first loaded scene of that name, or an invalid Scene.
    static Scene GetSceneByName(const std::string& sceneName);
    // Moves a root object (and its children) to another loaded scene.
    static void MoveGameObjectToScene(GameObject* object, Scene scene);
    // The scene DontDestroyOnLoad moves objects into; not part of the loaded list.
    static Scene PersistentScene();

    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
    static inline Event<Scene, Scene> activeSceneChanged;

    // Frames an asynchronous load or unload takes.
    static inline int framesPerLoad = 2;

    // The engine calls these: at the start of each frame, and when it resets.
    static void ProcessFrame();
    static void Reset();

private:
    friend class Scene;
    friend class GameObject;
    friend class Transform;
    friend class Object;
    friend struct ComponentLifecycle;

    struct Record {
        int handle = 0;
        std::string name;
        bool loaded = false;
        bool persistent = false;
        std::vector<Transform*> roots;
    };
    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        bool unload = false;
        std::string sceneName;
        int sceneHandle = 0;
        LoadSceneMode mode = LoadSceneMode::Single;
        int framesLeft = 0;
        int framesTotal = 0;
        std::uint64_t order = 0;
    };
    struct State;

    static State& GetState();

    static Record* Find(int handle);
    static Record& PersistentRecord();
    static Scene SceneForNewObject();
    static std::vector<Transform*>* RootsOf(int handle);
    static void AddRoot(int handle, Transform* root);
    static void RemoveRoot(int handle, Transform* root);
    static void SetSceneOfSubtree(GameObject* object, int handle);
    static Scene NewRecord(const std::string& sceneName);
    static void Execute(Pending& pending);
    static void ExecuteLoad(Pending& pending);
    static void ExecuteUnload(Pending& pending);
    static void UnloadRecord(Record& record);
    static void ChangeActive(int handle);
    static std::shared_ptr<AsyncOperation> FailedOperation(const std::string& message);
    static void Enqueue(Pending pending);
};

} // namespace engine
