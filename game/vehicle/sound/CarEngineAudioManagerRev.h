#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/vehicle/sound/CarEngineAudioWhileDrifting.h"

#include <memory>
#include <string>

// The engine sound of the player's car in a race.
//
// Rules of use:
//   - The component sits on the player's car template; outside a race scene it switches itself off
//     at creation. The car's set-up hands it the car model's sound description and the race type
//     before the first frame (SetCarSound).
//   - Before the first frame it loads the engine model "44100/<soundName>" from the resources,
//     starts the engine-sound player on the car and routes it into the car-engine mixer group. Any
//     failure is logged and leaves the car silent; the race goes on.
//   - Every frame it feeds the player throttle, engine speed (through the race type's curve, or the
//     revving pattern while the car drifts beyond 35 degrees), gear and speed from the player's
//     active-car holder.

namespace engine {
class EngineSoundPlayer;
}

namespace Zentavo::CarSystem {
class CarSound_SO;
}

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::Sound::Car {

// Plays and feeds the engine sound; see the banner above.
class CarEngineAudioManagerRev : public engine::MonoBehaviour {
public:
    static constexpr float pitch = 1.0f;
    // Drift angles above this (degrees) play the revving pattern.
    static constexpr float DriftAngleForRevPattern = 35.0f;

    CarEngineAudioManagerRev() = default;
    CarEngineAudioManagerRev(const CarEngineAudioManagerRev& other);
    ~CarEngineAudioManagerRev() override;

    engine::WeakRef<engine::EngineSoundPlayer> engineSimulator;
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* activeCarKarvoVarHolder = nullptr;
    CarSystem::CarSound_SO* carSoundSo = nullptr;
    Common::RaceType raceType = Common::RaceType::DRIFT;

    void SetCarSound(CarSystem::CarSound_SO* sound, Common::RaceType type);

    // Throws std::runtime_error naming what is missing.
    void LoadEngine(const std::string& enginName);
    void StartEngine();
    void SetEngineValues();
    // The normalised engine speed the player is fed now.
    float GetRpmForAUDIO();
    void PauseEngine();
    void DestroyEngine();

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // The resources folder the engine models are read from, "44100/<name>.json" under it.
    static std::string ModelPath(const std::string& name);

    std::unique_ptr<CarEngineAudioWhileDrifting> audioWhileDrifting;
};

} // namespace Zentavo::Sound::Car
