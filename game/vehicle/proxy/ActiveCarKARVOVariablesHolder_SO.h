#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/common/CarEnums.h"
#include "game/vehicle/proxy/InRaceChallengeData.h"

#include <memory>
#include <vector>

namespace Zentavo::Common {
class BoolVariable;
class FloatVariable;
class IntVariable;
} // namespace Zentavo::Common

namespace Zentavo::KARVOTranslator {

// The live values of the car in one seat of a race (the player's, or one opponent's), as the
// car's proxy mirrors them from the kit; the race, the heads-up display, the challenges, the
// engine sound and the car components read them here.
//
// Each value is a typed variable. A seat's content may point a value at a shared variable asset;
// every value it leaves unnamed gets a variable of its own, so the holder's variables are never
// missing once it is loaded (or once EnsureVariables has run on a holder made in code).
class ActiveCarKARVOVariablesHolder_SO : public engine::DataAsset {
public:
    ActiveCarKARVOVariablesHolder_SO();
    ~ActiveCarKARVOVariablesHolder_SO() override;

    Common::FloatVariable* steerInput = nullptr;
    Common::FloatVariable* minEngineRPM = nullptr;
    Common::IntVariable* gear = nullptr;
    Common::FloatVariable* rpm = nullptr;
    Common::FloatVariable* speed = nullptr;
    Common::FloatVariable* brakeInput = nullptr;
    Common::FloatVariable* throttleInput = nullptr;
    Common::FloatVariable* finalRatio = nullptr;
    Common::CarPlayerType carPlayerType = Common::CarPlayerType::PLAYER;
    Common::FloatVariable* signedDriftAngle = nullptr;
    Common::FloatVariable* driftAngle = nullptr;
    Common::FloatVariable* angularVelocityY = nullptr;
    Common::BoolVariable* isDrifting = nullptr;
    Common::FloatVariable* maxEngineTorque = nullptr;
    Common::BoolVariable* isGoingWrongWay = nullptr;
    Common::FloatVariable* baseDriftScore = nullptr;
    Common::FloatVariable* driftScoreMultiplier = nullptr;
    Common::FloatVariable* finalDriftScore = nullptr;
    Common::FloatVariable* driftScoreMultiplierTimer = nullptr;
    Common::BoolVariable* isWheelsOnGround = nullptr;
    Common::FloatVariable* currentExactEarnedDriftScoreVariable = nullptr;
    Common::BoolVariable* isCarResetting = nullptr;
    Common::FloatVariable* carTotalDamage = nullptr;
    Common::FloatVariable* raceFinishTime = nullptr;
    Common::BoolVariable* isRaceOverForThisCar = nullptr;
    Common::FloatVariable* nitroFillAmount = nullptr;
    Common::FloatVariable* nitroValue = nullptr;
    Common::FloatVariable* totalDriftLength = nullptr;
    InRaceChallengeData inRaceChallengeData;
    Common::BoolVariable* isInDriftZone = nullptr;

    static constexpr float SteerInputForDriftTreshold() { return 0.2f; }

    Common::FloatVariable& SteerInput() const { return *steerInput; }
    Common::FloatVariable& MINEngineRpm() const { return *minEngineRPM; }
    Common::IntVariable& Gear() const { return *gear; }
    Common::FloatVariable& Rpm() const { return *rpm; }
    Common::FloatVariable& Speed() const { return *speed; }
    Common::FloatVariable& BrakeInput() const { return *brakeInput; }
    Common::FloatVariable& ThrottleInput() const { return *throttleInput; }
    Common::FloatVariable& FinalRatio() const { return *finalRatio; }
    Common::CarPlayerType PlayerType() const { return carPlayerType; }
    Common::FloatVariable& SignedDriftAngle() const { return *signedDriftAngle; }
    Common::FloatVariable& DriftAngle() const { return *driftAngle; }
    Common::FloatVariable& AngularVelocityY() const { return *angularVelocityY; }
    Common::BoolVariable& IsDrifting() const { return *isDrifting; }
    Common::FloatVariable& MaxEngineTorque() const { return *maxEngineTorque; }
    Common::BoolVariable& IsGoingWrongWay() const { return *isGoingWrongWay; }
    Common::FloatVariable& BaseDriftScore() const { return *baseDriftScore; }
    Common::FloatVariable& DriftScoreMultiplier() const { return *driftScoreMultiplier; }
    Common::FloatVariable& FinalDriftScore() const { return *finalDriftScore; }
    Common::FloatVariable& DriftScoreMultiplierTimer() const { return *driftScoreMultiplierTimer; }
    Common::BoolVariable& IsWheelsOnGround() const { return *isWheelsOnGround; }
    Common::FloatVariable& CurrentExactEarnedDriftScoreVariable() const {
        return *currentExactEarnedDriftScoreVariable;
    }
    Common::BoolVariable& IsCarResetting() const { return *isCarResetting; }
    Common::FloatVariable& CarTotalDamage() const { return *carTotalDamage; }
    Common::FloatVariable& RaceFinishTime() const { return *raceFinishTime; }
    Common::BoolVariable& IsRaceOverForThisCar() const { return *isRaceOverForThisCar; }
    Common::FloatVariable& NitroFillAmount() const { return *nitroFillAmount; }
    Common::FloatVariable& NitroValue() const { return *nitroValue; }
    Common::FloatVariable& TotalDriftLength() const { return *totalDriftLength; }
    InRaceChallengeData& InRaceChallengeDataValue() { return inRaceChallengeData; }
    Common::BoolVariable& IsInDriftZone() const { return *isInDriftZone; }

    // Gives every value that has no variable one of its own.
    void EnsureVariables();
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<ActiveCarKARVOVariablesHolder_SO>& d);

private:
    template <class V> void Ensure(V*& variable);

    std::vector<std::unique_ptr<engine::DataAsset>> ownVariables;
};

} // namespace Zentavo::KARVOTranslator
