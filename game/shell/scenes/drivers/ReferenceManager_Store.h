#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

namespace Zentavo::Managers {

// The store scene's registry; it holds no references of its own.
class ReferenceManager_Store final : public Common::ReferenceManager_Base {
public:
    static constexpr const char* AlreadyOnHierarchyError = "RSReferenceManager is already on hierarchy!";

    ReferenceManager_Store() = default;
    ReferenceManager_Store(const ReferenceManager_Store& other) = default;

    // Publishes this registry unless a live one of the class already is (logged, the first stays).
    void AwakeInit();
    static ReferenceManager_Store* Instance() { return instance.get(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    static inline engine::WeakRef<ReferenceManager_Store> instance;
};

} // namespace Zentavo::Managers
