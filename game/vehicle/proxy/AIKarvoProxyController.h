#pragma once

#include "engine/core/WeakRef.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

class KARVO_AICarController;

namespace Zentavo::KARVOTranslator {

// The proxy of an opponent's car: its AI driver's index, lane and brake zones, control only after
// the start, and the notice that the opponent is ready. The spawner writes aiIndex and aiCount on
// the car before it is enabled.
class AIKarvoProxyController : public KarvoProxyControllerBase {
public:
    AIKarvoProxyController() = default;
    AIKarvoProxyController(const AIKarvoProxyController& other) = default;

    engine::WeakRef<KARVO_AICarController> karvoAICarController;
    int aiIndex = 0;
    int aiCount = 0;

    int AIIndex() const { return aiIndex; }
    void SetAIIndex(int value) { aiIndex = value; }
    int AICount() const { return aiCount; }
    void SetAICount(int value) { aiCount = value; }

    bool AutomaticGear() const override { return true; }
    bool AutoGas() const override { return false; }

    // Drift zones speed the AI's steering up (and back down on leaving).
    void SetDriftZoneSpeed(float SteerSpeed, float InputMultiplier);
    int KARVO_AI_PlayerCheckPointDifference() const;
    void SetKARVO_AI_PlayerCheckPointDifference(int value);

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnRaceStarted() override;
    void UpdateSetKAVROValuesToHolderValues() override;

private:
    void OnKARVOAISpawned(KARVO_AICarController* driver);
    void OnBrakeZoneEntered(bool inside, engine::Transform* car, float speedLimit);
    void SetAIIndexInKARVOAiController();
};

} // namespace Zentavo::KARVOTranslator
