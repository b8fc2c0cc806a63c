/*
 * Makes sure that each live value of a car has a variable behind it, and names the fields for
 * reflection. The constructor fills every empty pointer, and OnEnable repeats this for pointers
 * that are null by then. Variables made here belong to the holder and die with it, while those a
 * pointer was set to from outside are not owned. The accessors dereference without a check, so
 * they rely on this filling.
 */
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"

namespace Zentavo::KARVOTranslator {

ActiveCarKARVOVariablesHolder_SO::ActiveCarKARVOVariablesHolder_SO() {
    EnsureVariables();
}

ActiveCarKARVOVariablesHolder_SO::~ActiveCarKARVOVariablesHolder_SO() = default;

// Takes the pointer by reference so that the field itself is filled. A field that already has a
// variable is left alone, which makes repeated calls harmless to values already in use.
template <class V> void ActiveCarKARVOVariablesHolder_SO::Ensure(V*& variable) {
    if (variable != nullptr) {
        return;
    }
    auto own = std::make_unique<V>();
    variable = own.get();
    // The vector owns the variable and the field only borrows it. Growth of the vector moves the
    // owning pointers, not the variables, so the addresses handed out stay valid.
    ownVariables.push_back(std::move(own));
}

// A new variable field needs a line here, or its accessor would dereference null.
void ActiveCarKARVOVariablesHolder_SO::EnsureVariables() {
    Ensure(steerInput);
    Ensure(minEngineRPM);
    Ensure(gear);
    Ensure(rpm);
    Ensure(speed);
    Ensure(brakeInput);
    Ensure(throttleInput);
    Ensure(finalRatio);
    Ensure(signedDriftAngle);
    Ensure(driftAngle);
    Ensure(angularVelocityY);
    Ensure(isDrifting);
    Ensure(maxEngineTorque);
    Ensure(isGoingWrongWay);
    Ensure(baseDriftScore);
    Ensure(driftScoreMultiplier);
    Ensure(finalDriftScore);
    Ensure(driftScoreMultiplierTimer);
    Ensure(isWheelsOnGround);
    Ensure(currentExactEarnedDriftScoreVariable);
    Ensure(isCarResetting);
    Ensure(carTotalDamage);
    Ensure(raceFinishTime);
    Ensure(isRaceOverForThisCar);
    Ensure(nitroFillAmount);
    Ensure(nitroValue);
    Ensure(totalDriftLength);
    Ensure(isInDriftZone);
}

void ActiveCarKARVOVariablesHolder_SO::OnEnable() {
    EnsureVariables();
}

void ActiveCarKARVOVariablesHolder_SO::Describe(
    engine::reflect::Describer<ActiveCarKARVOVariablesHolder_SO>& d) {
    using H = ActiveCarKARVOVariablesHolder_SO;
    d.Field("steerInput", "", &H::steerInput);
    d.Field("minEngineRPM", "", &H::minEngineRPM);
    d.Field("gear", "", &H::gear);
    d.Field("rpm", "", &H::rpm);
    d.Field("speed", "", &H::speed);
    d.Field("brakeInput", "", &H::brakeInput);
    d.Field("throttleInput", "", &H::throttleInput);
    d.Field("finalRatio", "", &H::finalRatio);
    // The one plain value in this list; the others are pointers to variables, so another asset can
    // be put in their place.
    d.Field("carPlayerType", "", &H::carPlayerType);
    d.Field("signedDriftAngle", "", &H::signedDriftAngle);
    d.Field("driftAngle", "", &H::driftAngle);
    d.Field("angularVelocityY", "", &H::angularVelocityY);
    d.Field("isDrifting", "", &H::isDrifting);
    d.Field("maxEngineTorque", "", &H::maxEngineTorque);
    d.Field("isGoingWrongWay", "", &H::isGoingWrongWay);
    d.Field("baseDriftScore", "", &H::baseDriftScore);
    d.Field("driftScoreMultiplier", "", &H::driftScoreMultiplier);
    d.Field("finalDriftScore", "", &H::finalDriftScore);
    d.Field("driftScoreMultiplierTimer", "", &H::driftScoreMultiplierTimer);
    d.Field("isWheelsOnGround", "", &H::isWheelsOnGround);
    d.Field("currentExactEarnedDriftScoreVariable", "", &H::currentExactEarnedDriftScoreVariable);
    d.Field("isCarResetting", "", &H::isCarResetting);
    d.Field("carTotalDamage", "", &H::carTotalDamage);
    d.Field("raceFinishTime", "", &H::raceFinishTime);
    d.Field("isRaceOverForThisCar", "", &H::isRaceOverForThisCar);
    d.Field("nitroFillAmount", "", &H::nitroFillAmount);
    d.Field("nitroValue", "", &H::nitroValue);
    d.Field("totalDriftLength", "", &H::totalDriftLength);
    d.Field("isInDriftZone", "", &H::isInDriftZone);
}

} // namespace Zentavo::KARVOTranslator
