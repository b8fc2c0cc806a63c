#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::Managers {

class ReferenceManager_Map3D;

// The 3D map's driver: registers the map's registry and drives its additive-scene loader.
class Map3DGeneralManager final : public engine::MonoBehaviour {
public:
    engine::WeakRef<ReferenceManager_Map3D> referenceManagerMap3D;

    Map3DGeneralManager() = default;
    Map3DGeneralManager(const Map3DGeneralManager& other) = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The map's registry as published.
    static ReferenceManager_Map3D* RefManager();
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::Managers
