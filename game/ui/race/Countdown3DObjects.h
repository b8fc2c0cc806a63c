#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/foundation/lifecycle/MonoInit_Base.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
class TrackConstants;
} // namespace Zentavo::InGameSystem

namespace Zentavo::UI {

// The 3D objects of the countdown before the start: each stands at the player's start place or at
// the rival's, and the texts show the first objective's verb and target.
class Countdown3DObjects final : public Common::MonoInit_Base {
public:
    enum class RacerType { Player = 0, Opponent = 1 };

    struct CountDownObject {
        engine::WeakRef<engine::Transform> parentTransform;
        RacerType assignTo = RacerType::Player;
    };

    std::vector<CountDownObject> countDownObjects;
    engine::WeakRef<engine::Text> targetVerbText;
    engine::WeakRef<engine::Text> targetText;

    // Where the race stands them; both default to the race scene's own.
    const InGameSystem::TrackConstants* trackConstants = nullptr;
    const InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    void FirstInit() override;
    // The owner enables the objects by switching them on: the first time runs the set-up.
    void OnEnable() override;

    // An objective's verb and target, from its one-line form "verb\ntarget".
    static std::pair<std::string, std::string> SplitVerbAndTarget(const std::string& verbAndTarget);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
