#pragma once

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/ForceMode.h"
#include "game/vehicle/components/CarComponent.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace Zentavo::InGameSystem {

class ReferenceManager_RacingSystem;

// The player's car hitting others: an opponent it hits is pushed away and sparks fly, and every hit
// plays the race's crash sound, loud for an opponent and soft for anything else. It leaves the car
// when the race ends.
class CarToCarDamageMultiplier : public CarComponent {
public:
    static constexpr float multiplier = 500.0f;
    static constexpr engine::ForceMode forceMode = engine::ForceMode::Impulse;
    static constexpr std::size_t sparkPoolCapacity = 4;
    static constexpr float otherHitSoundFactor = 0.2f;
    static constexpr const char* aiCarTag = "AICar";

    CarToCarDamageMultiplier() = default;
    // A copy makes sparks of its own.
    CarToCarDamageMultiplier(const CarToCarDamageMultiplier& other);

    // The contact-spark template; taken from the car-template constants when the car leaves it unset.
    engine::WeakRef<engine::GameObject> particlePrefab;
    engine::WeakRef<ReferenceManager_RacingSystem> referenceManagerRacingSystem;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Pushes and sparks for a hit; the magnitude the crash sound is played with, none when the hit
    // makes no sound.
    std::optional<float> HandleContact(const engine::Collision& collision);

    // The sparks made so far, oldest first.
    const std::vector<engine::WeakRef<engine::GameObject>>& Sparks() const { return sparks; }

private:
    void LoadSparkTemplate();
    void OnSparkTemplateLoaded(engine::AsyncOperationHandle<engine::GameObject> handle);
    void ShowSpark(engine::Vector3 point);
    void OnRaceEnd();

    std::vector<engine::WeakRef<engine::GameObject>> sparks;
    std::size_t nextSpark = 0;
};

} // namespace Zentavo::InGameSystem
