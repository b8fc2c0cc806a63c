#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::Managers {

class ReferenceManager_Store;

// The store scene's driver: it only registers the store's registry.
class StoreGeneralManager final : public engine::MonoBehaviour {
public:
    engine::WeakRef<ReferenceManager_Store> referenceManagerStore;

    StoreGeneralManager() = default;
    StoreGeneralManager(const StoreGeneralManager& other) = default;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::Managers
