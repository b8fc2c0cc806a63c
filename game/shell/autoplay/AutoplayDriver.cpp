#include "game/shell/autoplay/AutoplayDriver.h"

#include "game/shell/autoplay/AutoplayVisit.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/AISetterManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/TrackConstants.h"
#include "game/race/drag/DragPlayerController.h"
#include "game/race/gameover/GameOverManager.h"
#include "game/vehicle/ai/KARVO_AIWaypointsContainer.h"
#include "game/vehicle/ai/KARVO_Waypoint.h"
#include "game/vehicle/gears/GearAndRpmDetailed.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/ui/garage/PerformancePartInPopUpUI.h"
#include "game/ui/garage/SelectPerformancePartPopUp.h"
#include "game/ui/race/BossTauntPopup.h"
#include "game/ui/race/CategoryButton.h"
#include "game/ui/race/RaceButton.h"
#include "game/ui/race/ThreeDMapViewManager.h"
#include "game/tutorial/TutorialGroupNode.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStepNode.h"

#include <cmath>
#include <string>

namespace Zentavo::Autoplay {

namespace {

using InGameSystem::ActiveRaceVariablesHolder_SO;
using InGameSystem::ReferenceManager_RacingSystem;

// Waypoints ahead of the nearest one that the car heads for.
constexpr int LookAheadWaypoints = 2;
// Degrees off the heading before the driver turns.
constexpr float SteerDeadZone = 3.0f;
// How far into the perfect shift window the dial shows a drag racer presses the shift-up key: a
// little past its lower edge, as the engine speed still climbs while the press is read.
constexpr float DragShiftIntoWindow = 0.3f;
constexpr int FramesBetweenRaces = 3;
// When the scripted player asks for its car to be put back on the track.
constexpr float LostBelowHeight = -5.0f;
constexpr float LostHeading = 100.0f;
constexpr float LostSecondsBeforeReset = 3.0f;
// Waypoints back along the route the car's place may be after a reset.
constexpr int RouteBackAfterReset = 12;

// The engine speed the drag judge reads for the player's car: the live value the dial shows.
float DialRPM(const KARVO_CarControllerV3& kit) {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const auto* live = registry != nullptr ? registry->PlayerActiveCarKarvoValuesHolder() : nullptr;
    return live != nullptr && live->rpm != nullptr ? live->rpm->Value : kit.engineRPM;
}

// Whether the engine speed has reached the perfect window of the next shift up, as the dial shows
// it; the top gear has no window and is never left.
bool IsInDragShiftWindow(const engine::Transform& car, const KARVO_CarControllerV3& kit) {
    const auto* judge = car.GetComponent<InGameSystem::DragPlayerController>();
    const KARVOTranslator::GearAndRpmDetailed* window =
        judge != nullptr ? judge->WindowAt(judge->GetGearIndex(kit.currentGear + 1) - 1) : nullptr;
    if (window == nullptr) {
        return false;
    }
    const KARVOTranslator::RPMRange& perfect = window->rpmRangePerfect;
    const float pressAt = perfect.Lower() + DragShiftIntoWindow * (perfect.Upper() - perfect.Lower());
    return DialRPM(kit) >= pressAt;
}

// On the grid of a drag race the launch is judged by the engine speed at the start: the throttle is
// blipped to hold the engine in the middle of the launch window.
bool WantsLaunchThrottle(const engine::Transform& car, const KARVO_CarControllerV3& kit) {
    const auto* judge = car.GetComponent<InGameSystem::DragPlayerController>();
    const KARVOTranslator::GearAndRpmDetailed* launch = judge != nullptr ? judge->WindowAt(0) : nullptr;
    if (launch == nullptr) {
        return true;
    }
    const KARVOTranslator::RPMRange& perfect = launch->rpmRangePerfect;
    return DialRPM(kit) < 0.5f * (perfect.Lower() + perfect.Upper());
}

// The first round: a street race (the career's first), then the drag and drift series the career
// opens.
const char* LowestClassSeries[] = {"RaceList_E_Career", "RaceList_E_Drag_Series", "RaceList_E_Drift_Series"};

constexpr std::string_view MainMenuScene = "Main_Menu";
constexpr std::string_view MapScene = "Map_3D";

// The scene the player is in. A race's track comes in as an additive scene and becomes the active
// one, so while the race scene is loaded the player is in the race.
std::string ActiveSceneName() {
    const std::string raceScene(InGameSystem::RacingSceneBuilder::SceneName);
    if (engine::SceneManager::GetSceneByName(raceScene).isLoaded()) {
        return raceScene;
    }
    return engine::SceneManager::GetActiveScene().name();
}

// The buttons the scripted player presses, by their paths in the screens' layouts.
constexpr std::string_view MainMenuRace = "Canvas/MainMenuView/Race";
constexpr std::string_view GameOverHome = "Canvas/GameOverView/Buttons/Home";
constexpr std::string_view MapCategories = "Canvas/MapView/Categories/Viewport/Content/";
constexpr std::string_view CategoryView = "Canvas/RaceCategoryView/";
constexpr std::string_view CategoryBack = "Canvas/RaceCategoryView/TopBar/Back";
constexpr std::string_view MapHome = "Canvas/MapView/TopBar/MainMenu";
constexpr std::string_view FilmSkip = "Canvas/PreRaceView/SkipPanel/Skip";

bool Press(std::string_view path) {
    return engine::UIDriver::Click(path) == engine::UIDriver::Result::Pressed;
}

// The consent popup's confirm button, where the first scene asks a new player.
constexpr std::string_view ConsentConfirm = "UIFramework/ConsentPopup/ConsentPopup/Panel/Confirm";

// Presses the first shown button of that name that takes a press, as a player taps the one on screen.
bool PressShown(std::string_view name) {
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
        if (button->gameObject()->name == name && button->gameObject()->activeInHierarchy() &&
            button->CanBePressed()) {
            return button->Press();
        }
    }
    return false;
}

// A screen's way back to the main menu, in the order a player looks for it.
bool PressWayHome() {
    for (std::string_view name : {"MainMenu", "Home", "Back", "Close", "CloseUpgrade"}) {
        if (PressShown(name)) {
            return true;
        }
    }
    return false;
}

template <class T> T* FindShown() {
    for (T* found : engine::Object::FindObjectsOfType<T>()) {
        if (found->gameObject()->activeInHierarchy()) {
            return found;
        }
    }
    return nullptr;
}

engine::Keyboard* Keys() {
    return engine::Keyboard::current();
}

void SetKey(engine::Key key, bool down) {
    engine::Keyboard* keyboard = Keys();
    if (keyboard == nullptr) {
        return;
    }
    const bool pressed = keyboard->GetKey(key).isPressed();
    if (down && !pressed) {
        keyboard->Press(key);
    } else if (!down && pressed) {
        keyboard->Release(key);
    }
}

ActiveRaceVariablesHolder_SO* Holder() {
    return InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
}

engine::Transform* PlayerCar() {
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    const CarSystem::CarDatabase_SO* car = holder != nullptr ? holder->SelectedCarDatabase() : nullptr;
    return car != nullptr ? car->RuntimeTransform() : nullptr;
}

// Waypoints ahead of the car's place on the route that the search for its new place looks at.
constexpr int RouteSearchWindow = 6;
// A route whose ends are this close is a loop.
constexpr float LoopGap = 40.0f;

const KARVO_AIWaypointsContainer* Route() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const InGameSystem::TrackConstants* constants =
        registry != nullptr ? registry->TrackConstants() : nullptr;
    const engine::Transform* routeAt = constants != nullptr ? constants->wayPointController.get() : nullptr;
    return routeAt != nullptr ? routeAt->GetComponent<KARVO_AIWaypointsContainer>() : nullptr;
}

engine::Vector3 PointOf(const KARVO_AIWaypointsContainer& route, int index) {
    const KARVO_Waypoint* point = route.At(index);
    return point != nullptr ? point->transform()->position() : engine::Vector3{};
}

// The signed heading error to the route ahead of the car, in degrees (positive: turn right). The
// car's place on the route only moves forward, a few waypoints at a time, so a route that passes
// near itself never sends the car to a later stretch; a route that is not a loop ends at its last
// waypoint.
std::optional<float> HeadingError(const engine::Transform& car, int& place) {
    const KARVO_AIWaypointsContainer* route = Route();
    if (route == nullptr || route->Count() == 0) {
        return std::nullopt;
    }
    const int count = route->Count();
    const bool loop = (PointOf(*route, 0) - PointOf(*route, count - 1)).magnitude() < LoopGap;
    const auto at = [count, loop](int index) { return loop ? index % count : std::min(index, count - 1); };
    const engine::Vector3 position = car.position();
    int nearest = place;
    float nearestDistance = engine::Mathf::Infinity;
    for (int i = place; i <= place + RouteSearchWindow; ++i) {
        const float distance = (PointOf(*route, at(i)) - position).sqrMagnitude();
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    place = loop ? nearest % count : at(nearest);
    const engine::Vector3 local = car.InverseTransformPoint(PointOf(*route, at(place + LookAheadWaypoints)));
    return std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
}

std::string RaceTypeName(Common::RaceType raceType) {
    return std::string(Common::EnumName(raceType));
}

} // namespace

AutoplayDriver::AutoplayDriver(std::ostream& out, std::optional<std::int64_t> races)
    : output(out), racesWanted(races) {
    gameOverSubscription = InGameSystem::Events::EventManager::OnStartGameOverUISequence.SubscribeScoped(
        [this] { gameOverSeen = true; });
    exceptionSubscription = Common::EventManager::OnExceptionOccurred.SubscribeScoped(
        [this](const std::string&) { raceFailed = true; });
    tutorialSubscription = UI::Tutorial::TutorialManager::OnTutorialGroupCompleted.SubscribeScoped(
        [this](const std::string& groupId) {
            output << "autoplay: tutorial " << groupId << " completed" << std::endl;
        });
    // Which scene came up is read once it is the active one (a load may finish before the switch).
    sceneReadySubscription = Common::EventManager::OnSceneReadyToPlay.SubscribeScoped([this] {
        sceneReady = true;
        // A scene that came up is given a few frames before the scripted player's own presses, so a
        // tutorial that starts with it comes first.
        framesWaited = 0;
    });
}

bool AutoplayDriver::FollowTutorial() {
    const UI::Tutorial::TutorialManager* tutorial = UI::Tutorial::TutorialManager::Instance();
    // A slot the tutorial led to opens the choice of parts: the player takes the first one offered.
    // The choice is a garage popup, never looked for in a race (the search walks every object).
    if (tutorial != nullptr && tutorial->IsTutorialActive() && phase != Phase::Racing) {
        if (auto* choice = FindShown<UI::SelectPerformancePartPopUp>();
            choice != nullptr && choice->Enabled() && !choice->performancePartInPopUpUIList.empty()) {
            const UI::PerformancePartInPopUpUI* first = choice->performancePartInPopUpUIList.front().get();
            if (engine::Button* take = first != nullptr ? first->Button() : nullptr;
                take != nullptr && take->Press()) {
                tutorialHeldFrames = 0;
                return true;
            }
        }
    }
    if (engine::Button* button = UI::Tutorial::TutorialManager::ButtonToPress()) {
        button->Press();
        tutorialHeldFrames = 0;
        return true;
    }
    if (tutorial == nullptr || !tutorial->IsTutorialActive()) {
        tutorialHeldFrames = 0;
        return false;
    }
    if (++tutorialHeldFrames == MenuStepLimitFrames) {
        const Zentavo::Tutorial::TutorialGroupNode* group = tutorial->ActiveTutorialGroup();
        const std::string step = group != nullptr && group->ActiveNode != nullptr
                                     ? group->id + "/" + group->ActiveNode->id
                                     : std::string("?");
        engine::Debug::LogWarning("autoplay: the tutorial step " + step +
                                  " offers nothing to press; going on");
    }
    return tutorialHeldFrames < MenuStepLimitFrames;
}

AutoplayDriver::~AutoplayDriver() {
    ReleaseKeys();
}

bool AutoplayDriver::Done() const {
    return racesWanted.has_value() && finished >= *racesWanted;
}

void AutoplayDriver::AfterFrame() {
    if (phase != Phase::Racing || reported) {
        return;
    }
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const auto* gameOver =
        registry != nullptr ? dynamic_cast<const InGameSystem::GameOverManager*>(registry->GameOverManager())
                            : nullptr;
    if (gameOver != nullptr && gameOver->IsPaid()) {
        reported = true;
        ReportFinished();
    }
}

void AutoplayDriver::BuildQueue() {
    const CarSystem::AllRaceListHolders_SO* lists = CarSystem::AllRaceListHolders_SO::Instance();
    if (lists == nullptr) {
        return;
    }
    for (const char* first : LowestClassSeries) {
        for (CarSystem::RaceCategoryListHolder_SO* list : lists->Items()) {
            if (list != nullptr && list->name == first) {
                queue.push_back(list);
            }
        }
    }
    for (CarSystem::RaceCategoryListHolder_SO* list : lists->Items()) {
        if (list != nullptr) {
            queue.push_back(list);
        }
    }
}

void AutoplayDriver::BeforeFrame() {
    if (Done()) {
        return;
    }
    switch (phase) {
    case Phase::Starting:
        if (++framesWaited >= FramesBeforeFirstRace) {
            BuildQueue();
            hasVisits = !AutoplayVisit::CreateAll().empty();
            framesWaited = 0;
            phase = Phase::BetweenRaces;
        }
        break;
    case Phase::BetweenRaces:
        // A race scene that came up is raced, whoever started it (a tutorial leads into one).
        if (sceneReady && ActiveSceneName() == InGameSystem::RacingSceneBuilder::SceneName) {
            BeginRace();
            break;
        }
        if (FollowTutorial()) {
            break;
        }
        if (++framesWaited >= FramesBetweenRaces) {
            StepThroughMenus();
        }
        break;
    case Phase::Racing:
        // The race's own scene coming up is this race.
        sceneReady = false;
        raceSeconds += engine::Time::unscaledDeltaTime;
        if (gameOverSeen) {
            ReleaseKeys();
            framesWaited = 0;
            stepFrames = 0;
            phase = Phase::BetweenRaces;
        } else if (raceFailed || raceSeconds > RaceTimeLimitSeconds) {
            const ActiveRaceVariablesHolder_SO* holder = Holder();
            const std::string raceName = holder != nullptr && holder->RaceSo() != nullptr
                                             ? " " + holder->RaceSo()->name
                                             : std::string();
            engine::Debug::LogWarning(
                raceFailed ? "autoplay: the race" + raceName + " failed; on to the next one"
                           : "autoplay: the race" + raceName + " took too long; on to the next one");
            ReleaseKeys();
            framesWaited = 0;
            stepFrames = GameOverLimitFrames;
            phase = Phase::BetweenRaces;
        } else {
            // A tutorial popup in the race is answered; the driving goes on under it, and a tutorial
            // that waits for the race to end holds nothing.
            FollowTutorial();
            tutorialHeldFrames = 0;
            SkipFilm();
            Drive();
        }
        break;
    }
}

bool AutoplayDriver::VisitsDone() {
    if (!visitsStarted) {
        visitsStarted = true;
        visits = AutoplayVisit::CreateAll();
        nextVisit = 0;
        if (!visits.empty()) {
            visits.front()->Begin();
        }
    }
    while (nextVisit < visits.size()) {
        if (!visits[nextVisit]->Step(output)) {
            return false;
        }
        if (++nextVisit < visits.size()) {
            visits[nextVisit]->Begin();
        }
    }
    return true;
}

CarSystem::RaceCategoryListHolder_SO* AutoplayDriver::WantedCategory() const {
    if (queue.empty() || passedOver >= queue.size()) {
        return nullptr;
    }
    return queue[nextInQueue % queue.size()];
}

void AutoplayDriver::PassOverWanted(const char* why) {
    if (const CarSystem::RaceCategoryListHolder_SO* wanted = WantedCategory();
        wanted != nullptr && why != nullptr) {
        engine::Debug::Log("autoplay: passing over " + wanted->name + ": " + why);
    }
    ++nextInQueue;
    if (nextInQueue >= queue.size()) {
        // After the first lap the three opening categories are not played out of turn again.
        nextInQueue = std::size(LowestClassSeries);
    }
    ++passedOver;
    stepFrames = 0;
}

void AutoplayDriver::StepThroughMenus() {
    const std::string scene = ActiveSceneName();
    ++stepFrames;
    if (scene == InGameSystem::RacingSceneBuilder::SceneName) {
        if (raceRequested) {
            BeginRace();
            return;
        }
        // Back from a race: home, as the game-over screen offers; a race left unfinished is quit
        // through its pause screen.
        if (Press(GameOverHome)) {
            stepFrames = 0;
        } else if (stepFrames > GameOverLimitFrames) {
            if (PressShown("Quit") || PressShown("Pause")) {
                return;
            }
            if (stepFrames == GameOverLimitFrames + MenuStepLimitFrames) {
                engine::Debug::LogWarning("autoplay: the race scene offers no way home");
            }
        }
        return;
    }
    if (scene == MainMenuScene) {
        if (lookedRoundSeconds < LookRoundSeconds) {
            lookedRoundSeconds += engine::Time::unscaledDeltaTime;
            return;
        }
        if (!visitsComplete) {
            if (!VisitsDone()) {
                return;
            }
            visitsComplete = true;
        }
        // A career race's boss has a word for the player on coming home: heard out first.
        if (UI::BossTauntPopup* boss = FindShown<UI::BossTauntPopup>()) {
            if (engine::Button* next = boss->nextButton.get(); next != nullptr && next->CanBePressed()) {
                next->Press();
            }
            return;
        }
        if (Press(MainMenuRace)) {
            stepFrames = 0;
        } else if (stepFrames > FramesBetweenRaces * 10) {
            // A screen over the main menu (one a tutorial left open, say) is closed first.
            PressWayHome();
        }
        return;
    }
    if (scene == MapScene) {
        if (hasVisits && !visitsComplete && !raceRequested) {
            // The visits start from the main menu: back there first.
            if (!Press(CategoryBack)) {
                Press(MapHome);
            }
            return;
        }
        StepOnMap();
        return;
    }
    // The first scene asks a new player's consent before it goes on.
    if (Press(ConsentConfirm)) {
        stepFrames = 0;
        return;
    }
    // Anywhere else (a visit's store or garage scene): home first, by the screen's own button.
    if (stepFrames > MenuStepLimitFrames) {
        if (PressWayHome()) {
            stepFrames = 0;
        } else if (stepFrames == 2 * MenuStepLimitFrames) {
            engine::Debug::LogWarning("autoplay: the scene " + scene + " offers no way home");
        }
    }
}

void AutoplayDriver::StepOnMap() {
    if (raceRequested && stepFrames > MenuStepLimitFrames) {
        engine::Debug::LogWarning("autoplay: the race did not start after its entry was paid");
        raceRequested = false;
        PassOverWanted("its race did not start");
    }
    if (raceRequested) {
        // Paid: the race scene is on its way, or the boss has a word first.
        if (UI::BossTauntPopup* boss = FindShown<UI::BossTauntPopup>()) {
            if (engine::Button* next = boss->nextButton.get(); next != nullptr && next->CanBePressed()) {
                next->Press();
            }
        }
        return;
    }
    CarSystem::RaceCategoryListHolder_SO* wanted = WantedCategory();
    if (wanted == nullptr) {
        engine::Debug::LogError("autoplay: the map shows no category to race in");
        racesWanted = finished;
        return;
    }
    UI::RaceButton* raceButton = FindShown<UI::RaceButton>();
    if (raceButton != nullptr) {
        engine::Button* press = raceButton->Button();
        if (raceButton->RaceCategoryListHolder() != wanted) {
            Press(CategoryBack);
            return;
        }
        const CarSystem::Race_SO_Base* race = wanted->ActiveRace();
        if (race == nullptr || press == nullptr || !press->interactable()) {
            PassOverWanted("its race cannot be entered");
            Press(CategoryBack);
            return;
        }
        if (!StoreSystem::CurrencyTransactionManager::CheckCurrencyAvailabilityWithAggregate(
                race->EntryPrices())) {
            // A player short of fuel waits for the tank to refill.
            if (!waitingForFuel) {
                output << "autoplay: waiting for fuel to race " << race->name << std::endl;
                waitingForFuel = true;
            }
            return;
        }
        waitingForFuel = false;
        if (Press(std::string(CategoryView) + raceButton->gameObject()->name)) {
            raceRequested = true;
            stepFrames = 0;
        }
        return;
    }
    // The map judges which categories it offers when it opens: nothing is read before that.
    const UI::ThreeDMapViewManager* map = FindShown<UI::ThreeDMapViewManager>();
    if (map == nullptr || !map->Enabled()) {
        return;
    }
    for (UI::CategoryButton* button : engine::Object::FindObjectsOfType<UI::CategoryButton>(true)) {
        if (button->raceCategoryListHolder != wanted) {
            continue;
        }
        if (!button->gameObject()->activeInHierarchy() || button->IsCurrentCategoryFinished()) {
            PassOverWanted("the map does not offer it");
            return;
        }
        if (Press(std::string(MapCategories) + button->gameObject()->name)) {
            stepFrames = 0;
        }
        return;
    }
    if (stepFrames > MenuStepLimitFrames) {
        PassOverWanted("the map has no button for it");
    }
}

void AutoplayDriver::BeginRace() {
    // A race the tutorial started leaves the plan where it was.
    if (raceRequested) {
        passedOver = 0;
        PassOverWanted(nullptr);
    }
    raceRequested = false;
    sceneReady = false;
    passedOver = 0;
    gameOverSeen = false;
    reported = false;
    routePlace = 0;
    lostSeconds = 0.0f;
    raceFailed = false;
    raceSeconds = 0.0f;
    visitsStarted = false;
    visitsComplete = false;
    phase = Phase::Racing;
}

void AutoplayDriver::SkipFilm() {
    if (engine::UIDriver::Find(FilmSkip) != nullptr) {
        Press(FilmSkip);
    }
}

void AutoplayDriver::Drive() {
    engine::Transform* car = PlayerCar();
    if (car == nullptr) {
        return;
    }
    SetKey(engine::Key::UpArrow, true);
    const std::optional<float> error = HeadingError(*car, routePlace);
    // Turned round, fallen off or pushed off the road: the player's own reset, as a person would ask.
    const bool lost =
        car->position().y < LostBelowHeight || (error.has_value() && std::abs(*error) > LostHeading);
    lostSeconds = lost ? lostSeconds + engine::Time::deltaTime : 0.0f;
    if (lostSeconds > LostSecondsBeforeReset) {
        lostSeconds = 0.0f;
        InGameSystem::Events::EventManager::FireOnResetCar(car);
        routePlace = std::max(routePlace - RouteBackAfterReset, 0);
    }
    SetKey(engine::Key::RightArrow, error.has_value() && *error > SteerDeadZone);
    SetKey(engine::Key::LeftArrow, error.has_value() && *error < -SteerDeadZone);

    const ActiveRaceVariablesHolder_SO* holder = Holder();
    const CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    const auto* kit = car->GetComponent<KARVO_CarControllerV3>();
    const bool started =
        holder != nullptr && holder->isRaceStarted != nullptr && holder->isRaceStarted->Value;
    if (race != nullptr && race->RaceType() == Common::RaceType::DRAG && kit != nullptr && !started) {
        SetKey(engine::Key::UpArrow, WantsLaunchThrottle(*car, *kit));
    }
    if (race != nullptr && race->RaceType() == Common::RaceType::DRAG && kit != nullptr && started) {
        // One press per shift: held down for a frame, then let go.
        const bool wantShift = !shiftHeld && !kit->changingGear && IsInDragShiftWindow(*car, *kit);
        SetKey(engine::Key::LeftShift, wantShift);
        shiftHeld = wantShift;
    }
}

void AutoplayDriver::ReportFinished() {
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    const CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    if (race == nullptr) {
        return;
    }
    const auto* place = engine::Resources::Load<Common::IntVariable>(
        std::string(InGameSystem::RacingSceneBuilder::MyPositionName));
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const auto* gameOver =
        registry != nullptr ? dynamic_cast<const InGameSystem::GameOverManager*>(registry->GameOverManager())
                            : nullptr;
    const std::size_t field = race->AICarHolderList().size() + 1;
    output << "autoplay: race " << race->name << " " << RaceTypeName(race->RaceType())
           << " finished: position " << (place != nullptr ? place->Value : 0) << "/" << field << ", won "
           << (gameOver != nullptr && gameOver->Won() ? "yes" : "no") << ", reward "
           << static_cast<std::int64_t>(std::llround(holder->RaceCashReward())) << " cash" << std::endl;
    ++finished;
}

void AutoplayDriver::ReleaseKeys() {
    SetKey(engine::Key::UpArrow, false);
    SetKey(engine::Key::LeftArrow, false);
    SetKey(engine::Key::RightArrow, false);
    SetKey(engine::Key::LeftShift, false);
    shiftHeld = false;
}

} // namespace Zentavo::Autoplay
