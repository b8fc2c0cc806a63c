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

// The scripted player of --autoplay: it plays through the screens as a person would.
//
// Rules of use:
//   - BeforeFrame runs once before every frame. From the main menu it presses Race, on the map the
//     button of the category it wants, in the category view the race button (which pays the entry
//     through the spend path and starts the race), and the boss's button before a career race; it
//     never writes the race data or loads the race scene itself. Its plan: the career, drag and drift
//     series of the lowest class first (a street, a drag and a drift race; the career opens the two
//     series), then every category the map shows, round and round; a category the map does not show,
//     or whose race cannot be entered, is passed over.
//   - With too little fuel for the entry it waits in the category view for the refill.
//   - The player's car is steered along the track's route by pressing the player's own keys, so the
//     race hears the same input a person gives it. In a drag race it blips the throttle on the grid
//     to hold the engine in the launch window and presses shift-up once the engine speed is in the
//     perfect window the dial shows for the next gear, one press per shift. The opening film is
//     skipped with its skip button when the race scene shows one.
//   - For every race that is paid it prints one line to the output:
//     "autoplay: race <raceId> <STREET|DRAG|DRIFT> finished: position <p>/<n>, won <yes|no>,
//     reward <cash> cash". Done once the asked number of races has finished.
//   - On the first start it confirms the consent popup the first scene shows.
//   - After the game over it presses Home (back to the main menu); a race left unfinished is quit
//     through its pause screen. From any other scene it goes home by the screen's own button
//     (main menu, home, back or close); it never loads a scene itself.
//   - Between two races, in the main menu, it runs the visits the screen areas registered
//     (AutoplayVisit), each to its end, before pressing Race again.
//   - It follows the tutorial as a new player would: each frame the button the tutorial's popup
//     wants pressed is pressed (and when that opened the choice of parts for a slot, the first part
//     offered is taken), and its own presses (menus, visits) wait while a tutorial is in front,
//     for at most MenuStepLimitFrames with nothing to press. A race the tutorial starts is driven like
//     any other. When the game starts it looks round the main menu for LookRoundSeconds before doing
//     anything, so a welcome has its time. Each completed tutorial group prints
//     "autoplay: tutorial <groupId> completed".
//   - A race that fails to load or takes longer than RaceTimeLimitSeconds is logged and left; it
//     prints no line and pays nothing. A menu step that cannot be done within MenuStepLimitFrames is
//     logged and the plan moves on.
class AutoplayDriver {
public:
    static constexpr float RaceTimeLimitSeconds = 300.0f;
    // Frames after start-up before the first race, so the start-up scene settles.
    static constexpr int FramesBeforeFirstRace = 5;
    // Frames a menu step may wait for its screen before the plan moves on.
    static constexpr int MenuStepLimitFrames = 900;
    // Frames the game-over screen is given to offer its way home.
    static constexpr int GameOverLimitFrames = 1800;
    // Seconds a new player looks round the main menu when the game starts.
    static constexpr float LookRoundSeconds = 5.0f;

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
    // Presses what the tutorial wants pressed; true while the tutorial holds the player (its own
    // presses wait).
    bool FollowTutorial();
    // Runs the registered visits (garage, store) a frame at a time; true once all are over.
    bool VisitsDone();
    // One frame of the way from wherever the game is to the start of the next race.
    void StepThroughMenus();
    void StepOnMap();
    // The category the plan wants now; nullptr once a whole round showed none.
    CarSystem::RaceCategoryListHolder_SO* WantedCategory() const;
    void PassOverWanted(const char* why);
    void BeginRace();
    // Presses the opening film's skip button when the race scene shows one.
    void SkipFilm();
    void Drive();
    void ReportFinished();
    void ReleaseKeys();

    std::ostream& output;
    std::optional<std::int64_t> racesWanted;
    std::vector<CarSystem::RaceCategoryListHolder_SO*> queue;
    std::size_t nextInQueue = 0;
    // Categories passed over since the last race started, so a round that shows none ends the run.
    std::size_t passedOver = 0;
    int stepFrames = 0;
    bool raceRequested = false;
    // Whether the screen areas registered visits, and whether this interval's are done.
    bool hasVisits = false;
    bool visitsComplete = false;
    bool waitingForFuel = false;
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
    engine::ScopedSubscription tutorialSubscription;
    engine::ScopedSubscription sceneReadySubscription;
    // A scene came up since the last race began (a race scene may come from a tutorial).
    bool sceneReady = false;
    float lookedRoundSeconds = 0.0f;
    // Frames a tutorial has been in front with nothing to press.
    int tutorialHeldFrames = 0;
};

} // namespace Zentavo::Autoplay
