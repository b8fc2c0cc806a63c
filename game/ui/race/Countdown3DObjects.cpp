/*
 * Places the countdown's objects at the start positions of the player and the rival, and writes
 * the race's first objective as two texts. FirstInit does all the work: it finds the track
 * constants and the active race, works out the two places, then moves each object's parent to the
 * one it is assigned to. Missing scene data is tolerated, and the objects or texts concerned stay
 * as they were.
 */
#include "game/ui/race/Countdown3DObjects.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/TrackConstants.h"

#include <stdexcept>

namespace Zentavo::UI {

std::pair<std::string, std::string> Countdown3DObjects::SplitVerbAndTarget(const std::string& verbAndTarget) {
    // Only the first line break cuts: "Reach\n200\nkm/h" gives "Reach" and "200\nkm/h". Text
    // without a break becomes the verb, with an empty target.
    const std::size_t cut = verbAndTarget.find('\n');
    if (cut == std::string::npos) {
        return {verbAndTarget, std::string()};
    }
    return {verbAndTarget.substr(0, cut), verbAndTarget.substr(cut + 1)};
}

void Countdown3DObjects::FirstInit() {
    // Values set before FirstInit win; the scene's own are looked up only for pointers still null.
    if (trackConstants == nullptr) {
        if (const auto* references = InGameSystem::ReferenceManager_RacingSystem::Instance()) {
            trackConstants = references->TrackConstants();
        }
    }
    if (activeRaceVariablesHolder == nullptr) {
        activeRaceVariablesHolder = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    }
    const InGameSystem::ActiveRaceVariablesHolder_SO* holder = activeRaceVariablesHolder;
    const CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    engine::Transform* player = nullptr;
    engine::Transform* rival = nullptr;
    if (trackConstants != nullptr && holder != nullptr) {
        const CarSystem::Track_SO* track = holder->TrackSo();
        // Without a track the first spawn index, 0, is used for the player.
        player = trackConstants->PlayerSpawnFor(track != nullptr ? track->PlayerSpawnIndex() : 0);
        const int rivalIndex = holder->GetAIOpponentIndex();
        // A negative opponent index leaves the rival's place null, so opponent objects are not
        // moved.
        rival = rivalIndex >= 0 ? trackConstants->AISpawnAt(rivalIndex) : nullptr;
    }
    if (race != nullptr && !race->Objectives().empty() && race->Objectives().front() != nullptr) {
        const auto [verb, target] = SplitVerbAndTarget(race->Objectives().front()->LocalizeVerbAndTarget());
        if (engine::Text* text = targetVerbText.get()) {
            text->SetText(verb);
        }
        if (engine::Text* text = targetText.get()) {
            text->SetText(target);
        }
    }
    for (const CountDownObject& object : countDownObjects) {
        engine::Transform* at = nullptr;
        switch (object.assignTo) {
        case RacerType::Player:
            at = player;
            break;
        case RacerType::Opponent:
            at = rival;
            break;
        default:
            // An assignment outside the two known racers throws instead of leaving an object
            // silently misplaced; a new racer type needs its own case here.
            throw std::out_of_range("Countdown object assigned to an unknown racer");
        }
        engine::Transform* parent = object.parentTransform.get();
        // The parent takes both position and rotation, so what hangs under it faces the way the
        // start place does.
        if (parent != nullptr && at != nullptr) {
            parent->SetPositionAndRotation(at->position(), at->rotation());
        }
    }
}

// Switching the object on is routed into the shared enable step, so the owner needs no separate
// call.
void Countdown3DObjects::OnEnable() {
    OnEnableInit();
}

void Countdown3DObjects::RemapReferences(const engine::CloneMap& map) {
    for (CountDownObject& object : countDownObjects) {
        map.Remap(object.parentTransform);
    }
    map.Remap(targetVerbText);
    map.Remap(targetText);
}

} // namespace Zentavo::UI
