#pragma once

#include "engine/events/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::CarSystem {
class RaceCategoryListHolder_SO;
}

namespace Zentavo::Autoplay {

class AutoplayVisit;

// The scripted player of --autoplay, until the menus exist.
//
// Rules of use:
//   - BeforeFrame runs once before every frame. It takes the starter car (the active car) through
//     races back to back: the first race of the street, drag and drift series of the lowest class,
//     then each race list's active race in the lists' order, round and round.
//   - Each race is written into the active race holder, its opponents chosen, and the race scene
//     loaded, as the race button does. The player's car is steered along the track's route by
//     pressing the player's own keys, so the race hears the same input a person gives it.
//   - In a drag race it blips the throttle on the grid to hold the engine in the launch window and
//     presses shift-up once the engine speed is in the perfect window the dial shows for the next
//     gear, one press per shift.
//   - For every race that is paid it prints one line to the output:
//     "autoplay: race <raceId> <STREET|DRAG|DRIFT> finished: position <p>/<n>, won <yes|no>,
//     reward <cash> cash". Done once the asked number of races has finished.
//   - Between two races it runs the visits the screen areas registered (AutoplayVisit), each to
//     its end, before the next race starts.
//   - A race that fails to load or takes longer than RaceTimeLimitSeconds is logged and left; it
//     prints no line and pays nothing.
class AutoplayDriver {
public:
    static constexpr float RaceTimeLimitSeconds = 300.0f;
    // Frames after start-up before the first race, so the start-up scene settles.
    static constexpr int FramesBeforeFirstRace = 5;

    AutoplayDriver(std::ostream& output, std::optional<std::int64_t> races);
    ~AutoplayDriver();

    void BeforeFrame();
    // After every frame: a race paid in that frame is reported at once, so every payout that reached
    // the wallet has its line even when the run stops right after it.
    void AfterFrame();
    bool Done() const;
    std::int64_t FinishedRaces() const { return finished; }

private:
    enum class Phase { Starting, Racing, BetweenRaces };

    void BuildQueue();
    // Runs the registered visits (garage, store) a frame at a time; true once all are over.
    bool VisitsDone();
    bool StartNextRace();
    void Drive();
    void ReportFinished();
    void ReleaseKeys();

    std::ostream& output;
    std::optional<std::int64_t> racesWanted;
    std::vector<CarSystem::RaceCategoryListHolder_SO*> queue;
    std::size_t nextInQueue = 0;
    Phase phase = Phase::Starting;
    int framesWaited = 0;
    float raceSeconds = 0.0f;
    // The player's car's place on the track's route.
    int routePlace = 0;
    float lostSeconds = 0.0f;
    std::int64_t finished = 0;
    bool gameOverSeen = false;
    bool reported = false;
    bool raceFailed = false;
    bool shiftHeld = false;
    std::vector<std::unique_ptr<AutoplayVisit>> visits;
    std::size_t nextVisit = 0;
    bool visitsStarted = false;
    engine::ScopedSubscription gameOverSubscription;
    engine::ScopedSubscription exceptionSubscription;
};

} // namespace Zentavo::Autoplay
