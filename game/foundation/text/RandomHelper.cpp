/*
 * Seeding resets the engine's shared generator, so it affects every later draw from it, not just
 * the caller's.
 */
#include "game/foundation/text/RandomHelper.h"

#include "engine/clock/Clock.h"
#include "engine/random/Random.h"
#include "game/foundation/time/OnlineTime.h"

namespace Zentavo::Common {

int RandomHelper::DailySeed() {
    const engine::DateTime now = OnlineTime::Instance().Now();
    // The offset is the one in force at that moment, so the seed follows the local calendar day.
    const engine::DateTime local = now + engine::Clock::Current().LocalOffsetAt(now);
    return local.Year() * 360 + local.Month() * 30 + local.Day();
}

void RandomHelper::SetRandomSeedToDaily() {
    engine::Random::InitState(DailySeed());
}

void RandomHelper::SetRandomSeedForDriverName(int raceSOInstanceId) {
    engine::Random::InitState(raceSOInstanceId);
}

} // namespace Zentavo::Common
