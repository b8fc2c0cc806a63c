/*
 * Keeps one source function for the whole program and calls it afresh on each request, so no race
 * values are cached here.
 */
#include "game/economy/challenges/ChallengeRaceValues.h"

namespace Zentavo::Managers {

void ChallengeRaceValuesSource::Set(Source source) {
    Slot() = std::move(source);
}

void ChallengeRaceValuesSource::Clear() {
    Slot() = nullptr;
}

std::optional<ChallengeRaceValues> ChallengeRaceValuesSource::Current() {
    const Source& source = Slot();
    return source ? source() : std::nullopt;
}

// A function-local static is built on first use, so the slot is ready however early Set or Current
// is called.
ChallengeRaceValuesSource::Source& ChallengeRaceValuesSource::Slot() {
    static Source source;
    return source;
}

} // namespace Zentavo::Managers
