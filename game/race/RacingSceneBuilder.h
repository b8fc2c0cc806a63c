#pragma once

#include <string_view>

namespace Zentavo::InGameSystem {

class ActiveRaceVariablesHolder_SO;

// The race scene "Racing_Base", built in code: the scene registry with the race's holders, and the
// race managers' object "-RACE MANAGERS -" carrying the driver, the three race managers (each with
// the gear table of its race type), the car spawner, the positions, objectives, game over, the race
// clock, the start gate and the late companion, plus the track loader.
// The menus write the active race holder before they load the scene; the scene reads it as it is.
//
// Rules of use:
//   - Register once at start-up (after the content's asset types): it registers the scene with the
//     engine's scene manager and the race car templates when nobody has yet.
//   - Scene parts of later race features (cameras, positions, objectives, game over...) join by
//     setting their references in the registry before the scene's driver is enabled.
class RacingSceneBuilder {
public:
    static constexpr std::string_view SceneName = "Racing_Base";
    static constexpr std::string_view ActiveRaceHolderName = "ActiveRaceVariablesHolder_SO";
    static constexpr std::string_view RaceManagersObjectName = "-RACE MANAGERS -";
    // Live-value seats for the opponents: at least as many as any race has opponents.
    static constexpr int OpponentSeats = 7;
    // The player's place in the running race, read by the positions, objectives and screens.
    static constexpr std::string_view MyPositionName = "MyPosition";

    static void Register();
    // Builds the scene into the scene under construction.
    static void Build();
    // The one active race holder of the game (from its content file).
    static ActiveRaceVariablesHolder_SO* ActiveRaceHolder();
};

} // namespace Zentavo::InGameSystem
