#pragma once

#include "engine/core/WeakRef.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

namespace Zentavo::KARVOTranslator {

class PlayerVehicleAutoGasAndBrake;

// The proxy of the player's car: hand shifting and nitro from the player's input events, automatic
// gas and brake, and the notice that the player's car is ready.
class PlayerKarvoProxyController : public KarvoProxyControllerBase {
public:
    PlayerKarvoProxyController() = default;
    PlayerKarvoProxyController(const PlayerKarvoProxyController& other) = default;

    engine::WeakRef<PlayerVehicleAutoGasAndBrake> playerVehicleAutoGasAndBrake;

    void Init(Common::GearAndRatiosHolder* gearAndRatios, ActiveCarKARVOVariablesHolder_SO* holder,
              Common::BoolVariable* automaticGear, Common::RaceType type, Common::CarClass carClass,
              Common::CarControlTypeVariable* controlType, CarSystem::CarSound_SO* carSoundSo) override;

    bool AutomaticGear() const override;
    bool AutoGas() const override;
    void SetPlayerVehicleAutoGasAndBrake() override;
    void FixedUpdateAfterRaceStarted() override;

    // Switches the kit controller and all its wheels off (true) or on (false).
    void DisableKARVOCarController(bool value);
    // A car shown outside a race drives nowhere: its AI driver goes at once.
    void DisableKARVOOtherControllers();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void UpdateSetKAVROValuesToHolderValues() override;
    void FixedUpdateSetKAVROValuesToHolderValues() override;

private:
    void OnKARVOPlayerSpawned(KARVO_CarControllerV3* controller);
    void OnPlayerCarGearShift(Common::GearShift shift);
    void OnPlayerCarUseNitro(bool value);
    void OnRaceEnd();
};

} // namespace Zentavo::KARVOTranslator
