#pragma once

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

// Loading by address: content that is not part of a scene (cars, customization models, sprites,
// music, track scenes) is asked for by its address and arrives a few frames later.
//
// Rules of use:
//   - An address names a data asset (its content file, the same object Resources gives), a prefab
//     (a builder registered in code that fills the template's root object), a scene (its registered
//     name), or an object of a type with a registered provider (sprites, clips).
//   - Every operation completes in a later frame, from the frame loop's Update phase: after
//     framesPerLoad frames for content on the device, after downloadFrames more for remote content.
//     Completed callbacks run then, in the order operations were started; one added to a done
//     operation runs at once. A failed operation is done too, with Status Failed and its reason in
//     OperationException, and still calls its callbacks.
//   - Addresses under a prefix marked remote report their byte count in GetDownloadStatus until
//     downloaded once; without network their downloads fail.
//   - Release gives an operation back: its handles turn invalid, a prefab template goes when nothing
//     holds it, an instance is destroyed; a released operation that was still running never completes.
//   - Prefab templates are inactive and kept across scene loads; instances are active copies.
//   - A failed operation is handed to the exception handler before its callbacks run; the
//     handler in place at start logs the reason. A game may put its own in place and pass on to the
//     one it replaced. Engine::Reset puts the logging handler back.
//   - Engine::Reset releases everything and forgets prefabs and remote marks; providers stay.

namespace engine {

class Transform;

// Why a load by address failed; remoteProvider is set when remote content could not be downloaded.
struct AssetLoadException {
    std::string message;
    bool remoteProvider = false;
};

// The loader by address; see the banner above.
class Addressables {
public:
    // Fills the inactive root of a prefab template with its components and children.
    using PrefabBuilder = std::function<void(GameObject& root)>;
    using ExceptionHandler = std::function<void(const AsyncOperationHandle<>&, const AssetLoadException&)>;

    static const ExceptionHandler& GetExceptionHandler();
    // nullptr leaves failures unreported.
    static void SetExceptionHandler(ExceptionHandler handler);
    // The handler in place at start: logs the failure as an error.
    static void LogException(const AsyncOperationHandle<>& handle, const AssetLoadException& exception);

    static void RegisterPrefab(const std::string& address, PrefabBuilder builder);
    static bool IsPrefabRegistered(const std::string& address);
    // Makes objects of T for addresses; a provider that returns nullptr fails the load.
    template <class T>
    static void RegisterProvider(std::function<std::shared_ptr<T>(const std::string&)> provider) {
        SetProvider(std::type_index(typeid(T)),
                    [provider = std::move(provider)](detail::AddressOperation& operation) {
                        std::shared_ptr<T> made = provider(operation.key);
                        if (made == nullptr) {
                            throw std::runtime_error("nothing at address \"" + operation.key + "\"");
                        }
                        operation.keptPointer = made.get();
                        operation.keptType = std::type_index(typeid(T));
                        operation.kept = std::move(made);
                    });
    }

    // Content at addresses starting with prefix comes over the network, bytes per address.
    static void MarkRemote(const std::string& addressPrefix, std::int64_t bytes);
    static void SetNetworkAvailable(bool available);
    // Forgets what was downloaded, so remote content downloads again.
    static void ClearDownloadCache();

    static inline int framesPerLoad = 1;
    static inline int downloadFrames = 3;

    template <class T> static AsyncOperationHandle<T> LoadAssetAsync(const std::string& key) {
        std::function<void(detail::AddressOperation&)> perform;
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            perform = [](detail::AddressOperation& operation) {
                operation.dataAsset = Resources::Load<T>(operation.key);
                if (operation.dataAsset == nullptr) {
                    throw std::runtime_error("no asset at address \"" + operation.key + "\"");
                }
            };
        } else if constexpr (std::is_same_v<T, GameObject>) {
            perform = &LoadPrefab;
        } else {
            perform = ProviderFor(std::type_index(typeid(T)));
        }
        return AsyncOperationHandle<T>(Start(detail::AddressOperation::Kind::Asset, key, std::move(perform)));
    }

    // Instantiates the prefab at the address at a world pose, under parent when one is given.
    static AsyncOperationHandle<GameObject> InstantiateAsync(const std::string& key, Vector3 position,
                                                             Quaternion rotation,
                                                             Transform* parent = nullptr);
    static AsyncOperationHandle<GameObject> InstantiateAsync(const std::string& key,
                                                             Transform* parent = nullptr);

    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& key,
                                                              LoadSceneMode mode = LoadSceneMode::Single,
                                                              bool activateOnLoad = true, int priority = 100);
    static std::shared_ptr<AsyncOperation>
    UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle);

    // The bytes the address still has to download; 0 once on the device.
    static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(const std::string& key);

    static void Release(const AsyncOperationHandle<>& handle);
    template <class T> static void Release(const AsyncOperationHandle<T>& handle) {
        Release(static_cast<AsyncOperationHandle<>>(handle));
    }
    // Destroys an instance made by InstantiateAsync and releases its operation; false for any other object.
    static bool ReleaseInstance(GameObject* instance);

    // Releases every operation and forgets prefabs, remote marks and downloads.
    static void Reset();

private:
    using Perform = std::function<void(detail::AddressOperation&)>;

    static std::shared_ptr<detail::AddressOperation> Start(detail::AddressOperation::Kind kind,
                                                           const std::string& key, Perform perform);
    static void SetProvider(std::type_index type, Perform provider);
    static Perform ProviderFor(std::type_index type);
    static void LoadPrefab(detail::AddressOperation& operation);
    static void EnsureHooks();
    static void Tick();
};

} // namespace engine
