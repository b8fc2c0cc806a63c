#pragma once

#include "game/catalogue/CatalogueEnums.h"
#include "game/foundation/common/CarEnums.h"

#include <functional>
#include <optional>

namespace engine {
class Transform;
}

namespace Zentavo::Managers {

// What the challenge controllers read of the race in progress when a race event arrives: the active
// race and its category list, the player's selected car, the race clock and position, and the
// player's live car values. The race scene publishes a source while it is loaded; outside a race
// there is none, and the race events are not raised there.
struct ChallengeRaceValues {
    // The race's own type, and the class and category of its category list.
    Common::RaceType raceType = Common::RaceType::DRIFT;
    Common::CarClass categoryCarClass = Common::CarClass::E;
    CarSystem::RaceCategory raceCategory = CarSystem::RaceCategory::Money_Grinder;
    // Every objective of the race is met.
    bool isWin = false;
    // The race has computer-driven opponents.
    bool hasOpponents = false;

    // The player's selected car: its class, its own race type and the transform checkpoint events
    // carry for it.
    Common::CarClass selectedCarClass = Common::CarClass::E;
    Common::RaceType selectedCarRaceType = Common::RaceType::DRIFT;
    const engine::Transform* playerCarTransform = nullptr;

    float raceTimeSeconds = 0.0f;
    // 1 = first.
    int playerPosition = 0;

    // The player's live car values of this race.
    float totalDriftLength = 0.0f;
    float carTotalDamage = 0.0f;
    float topSpeed = 0.0f;
    float nitroSeconds = 0.0f;
    int uniqueRigidCollision = 0;
};

// Where the controllers find the race values: one source function, set by the race scene.
class ChallengeRaceValuesSource {
public:
    using Source = std::function<std::optional<ChallengeRaceValues>()>;

    ChallengeRaceValuesSource() = delete;

    static void Set(Source source);
    static void Clear();
    // The values of the race in progress, nullopt outside a race.
    static std::optional<ChallengeRaceValues> Current();

private:
    static Source& Slot();
};

} // namespace Zentavo::Managers
