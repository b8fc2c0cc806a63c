#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/assets/AddressableInstantiateHelper.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <memory>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace Zentavo::Managers::CarUnlockScene {

// The car-unlock scene's sequence: once the scene's additive scenes are in, the car sent to the
// scene (CarUnlockSceneData) is placed at spawnTransform, the garage cars are announced, and a frame
// later the unlock sequence and its sound start. The sequence lasts unlockSequenceSeconds and ends in
// CarUnlockFinished, which tells the screens.
class CarUnlockAnimationManager final : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    engine::WeakRef<engine::Transform> spawnTransform;
    engine::WeakRef<engine::AudioSource> carUnlockAudioSource;
    float unlockSequenceSeconds = 0.0f;

    CarUnlockAnimationManager() = default;
    // A copy shows no car.
    CarUnlockAnimationManager(const CarUnlockAnimationManager& other)
        : engine::MonoBehaviour(other), spawnTransform(other.spawnTransform),
          carUnlockAudioSource(other.carUnlockAudioSource),
          unlockSequenceSeconds(other.unlockSequenceSeconds) {}

    void InitAwake() override {}
    void OnEnableInit() override;
    void OnDisableInit() override;
    // The end of the unlock sequence.
    void CarUnlockFinished();

private:
    void OnAdditiveScenesLoaded();
    void OnCarPlaced();
    engine::Routine PlaySequence();

    std::unique_ptr<Helper::AddressableInstantiateHelper> addressableInstantiateHelper;
};

} // namespace Zentavo::Managers::CarUnlockScene
