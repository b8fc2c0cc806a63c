/*
 * Answers questions about the running race by walking from the registry to the variables holder,
 * and gives an empty answer as soon as a link is null. Nothing is cached, so each call sees the
 * race as it is then.
 */
#include "game/race/track/TrackRaceQueries.h"

#include "game/catalogue/races/Race_SO_Base.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"

namespace Zentavo::InGameSystem {

namespace {

const ActiveRaceVariablesHolder_SO* Holder() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    return registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
}

} // namespace

// A holder that has no race yet counts as no answer too, so callers must check the optional before
// comparing race types.
std::optional<Common::RaceType> TrackRaceQueries::ActiveRaceType() {
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    if (holder == nullptr || holder->RaceSo() == nullptr) {
        return std::nullopt;
    }
    return holder->RaceSo()->RaceType();
}

engine::Transform* TrackRaceQueries::OpponentTransform() {
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    return holder != nullptr ? holder->GetOpponentAITransform() : nullptr;
}

} // namespace Zentavo::InGameSystem
