#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

namespace Zentavo::Common {
class ListAdditiveSceneLoader;
}

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::Managers {

// The 3D map scene's registry: the shared active-race data and the map's additive-scene loader.
class ReferenceManager_Map3D final : public Common::ReferenceManager_Base {
public:
    static constexpr const char* AlreadyOnHierarchyError = "RSReferenceManager is already on hierarchy!";

    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;
    engine::WeakRef<Common::ListAdditiveSceneLoader> listAdditiveSceneLoader;

    InGameSystem::ActiveRaceVariablesHolder_SO* ActiveRaceVariablesHolder() const {
        return activeRaceVariablesHolder;
    }
    Common::ListAdditiveSceneLoader* ListAdditiveSceneLoader() const { return listAdditiveSceneLoader.get(); }

    ReferenceManager_Map3D() = default;
    ReferenceManager_Map3D(const ReferenceManager_Map3D& other) = default;

    // Publishes this registry unless a live one of the class already is (logged, the first stays).
    void AwakeInit();
    static ReferenceManager_Map3D* Instance() { return instance.get(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    static inline engine::WeakRef<ReferenceManager_Map3D> instance;
};

} // namespace Zentavo::Managers
