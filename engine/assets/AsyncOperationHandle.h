#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Transform;
template <class T = void> class AsyncOperationHandle;

enum class AsyncOperationStatus { None, Succeeded, Failed };

// How much of an operation's content has to come over the network; all zero for content on the device.
struct DownloadStatus {
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
    bool isDone = true;

    float percent() const {
        return totalBytes <= 0 ? 1.0f : static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes);
    }
};

// A scene loaded by address. With activation held, the scene is built once Activate is called.
struct SceneInstance {
    std::string sceneName;
    std::shared_ptr<AsyncOperation> loadOperation;

    Scene scene() const;
    void Activate() const {
        if (loadOperation) {
            loadOperation->allowSceneActivation = true;
        }
    }
};

namespace detail {

struct PrefabTemplate;

// The shared state of one load, instantiation or scene load by address.
struct AddressOperation {
    enum class Kind { Asset, Instance, Scene, DownloadSize };

    struct TypedCallbacks {
        virtual ~TypedCallbacks() = default;
        virtual void Raise(const std::shared_ptr<AddressOperation>& operation) = 0;
    };

    Kind kind = Kind::Asset;
    std::string key;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool released = false;
    float percent = 0.0f;
    std::string error;
    DownloadStatus download;
    int framesLeft = 0;

    // What the operation asks for; perform does the work once the content is on the device and
    // throws to fail the operation.
    std::function<void(AddressOperation&)> perform;
    Vector3 position;
    Quaternion rotation;
    WeakRef<Transform> parent;
    bool activateOnLoad = true;
    int priority = 0;
    int sceneMode = 0;

    // What it produced. `kept` holds a provider's object (or a prefab template) while the handle lives.
    DataAsset* dataAsset = nullptr;
    std::shared_ptr<void> kept;
    void* keptPointer = nullptr;
    std::type_index keptType = std::type_index(typeid(void));
    std::shared_ptr<PrefabTemplate> prefab;
    WeakRef<GameObject> instance;
    SceneInstance scene;
    std::int64_t size = 0;

    Event<AsyncOperationHandle<>> completedTypeless;
    std::vector<std::pair<std::type_index, std::shared_ptr<TypedCallbacks>>> completed;

    template <class T> Event<AsyncOperationHandle<T>>& CompletedOf();
    GameObject* Template() const;
};

} // namespace detail

// A handle to an operation by address, typed by what it produces: a data asset type, GameObject (a
// prefab template, or an instance), SceneInstance, std::int64_t (a download size) or a type with a
// registered provider. Handles are cheap to copy and all copies name the same operation; once it
// is released every copy is invalid.
template <class T> class AsyncOperationHandle {
public:
    using Callback = Delegate<void(AsyncOperationHandle)>;

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::AddressOperation> operation)
        : operation_(std::move(operation)) {}

    bool IsValid() const { return operation_ != nullptr && !operation_->released; }
    AsyncOperationStatus Status() const {
        return IsValid() ? operation_->status : AsyncOperationStatus::None;
    }
    bool IsDone() const { return IsValid() && operation_->done; }
    float PercentComplete() const { return IsValid() ? operation_->percent : 0.0f; }
    // Why the operation failed; empty unless Status is Failed.
    const std::string& OperationException() const {
        static const std::string none;
        return IsValid() ? operation_->error : none;
    }
    DownloadStatus GetDownloadStatus() const { return IsValid() ? operation_->download : DownloadStatus{}; }
    const std::string& key() const {
        static const std::string none;
        return operation_ ? operation_->key : none;
    }

    // What the operation produced: a pointer (nullptr until it succeeds, or after release), or the
    // byte count of a download-size query.
    auto Result() const {
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return IsValid() ? operation_->size : std::int64_t{0};
        } else {
            return ResultPointer();
        }
    }

    // Called once the operation is done; at once when it already is. Removing takes the last equal
    // callback, as with events.
    void AddCompleted(Callback callback) {
        if (!IsValid()) {
            return;
        }
        if (operation_->done) {
            callback(*this);
            return;
        }
        Callbacks().Subscribe(std::move(callback));
    }
    void RemoveCompleted(const Callback& callback) {
        if (operation_ != nullptr) {
            Callbacks().Unsubscribe(callback);
        }
    }

    // The untyped view of the same operation, and back.
    operator AsyncOperationHandle<>() const { return AsyncOperationHandle<>(operation_); }
    template <class U> AsyncOperationHandle<U> Convert() const { return AsyncOperationHandle<U>(operation_); }

    bool operator==(const AsyncOperationHandle& other) const { return operation_ == other.operation_; }

    const std::shared_ptr<detail::AddressOperation>& operation() const { return operation_; }

private:
    auto& Callbacks() {
        if constexpr (std::is_void_v<T>) {
            return operation_->completedTypeless;
        } else {
            return operation_->template CompletedOf<T>();
        }
    }

    T* ResultPointer() const {
        if (!IsValid() || operation_->status != AsyncOperationStatus::Succeeded) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            return dynamic_cast<T*>(operation_->dataAsset);
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return operation_->kind == detail::AddressOperation::Kind::Instance ? operation_->instance.get()
                                                                                : operation_->Template();
        } else if constexpr (std::is_same_v<T, SceneInstance>) {
            return &operation_->scene;
        } else {
            return operation_->keptType == std::type_index(typeid(T))
                       ? static_cast<T*>(operation_->keptPointer)
                       : nullptr;
        }
    }

    std::shared_ptr<detail::AddressOperation> operation_;
};

template <class T> Event<AsyncOperationHandle<T>>& detail::AddressOperation::CompletedOf() {
    struct Typed final : TypedCallbacks {
        Event<AsyncOperationHandle<T>> list;
        void Raise(const std::shared_ptr<AddressOperation>& operation) override {
            list.Raise(AsyncOperationHandle<T>(operation));
        }
    };
    const std::type_index type(typeid(T));
    for (auto& [entryType, callbacks] : completed) {
        if (entryType == type) {
            return static_cast<Typed&>(*callbacks).list;
        }
    }
    auto made = std::make_shared<Typed>();
    auto& list = made->list;
    completed.emplace_back(type, std::move(made));
    return list;
}

} // namespace engine
