#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::Managers::CarUnlockScene {

class ReferenceManager_CarUnlockScene;

// The car-unlock scene's driver. On creation it unlocks the car the screens sent (a car that was only
// unlockable becomes the player's with no stars; any other keeps its state) and makes it the active car, then
// drives the additive-scene loader and the unlock sequence.
class CarUnlockSceneGeneralManager final : public engine::MonoBehaviour {
public:
    engine::WeakRef<ReferenceManager_CarUnlockScene> referenceManagerCarUnlockScene;

    CarUnlockSceneGeneralManager() = default;
    CarUnlockSceneGeneralManager(const CarUnlockSceneGeneralManager& other) = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::Managers::CarUnlockScene
