// A career race from the map and back: the boss has his word before the start, the pause view stops
// the race's clock and gives it back, and the game-over's home leads to the main menu, where the
// boss has the last word.

#include "../../../shell/ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIPopup.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/drivers/Boss_Driver_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/TrackConstants.h"
#include "game/shell/GameStartup.h"
#include "game/ui/race/BossTauntPopup.h"
#include "game/ui/race/BossTauntPopupInfo.h"
#include "game/ui/race/Countdown3DObjects.h"
#include "tests/ConsentApproved.h"

#include <stdexcept>
#include <string>

namespace {

using Zentavo::CarSystem::RaceCategoryListHolder_SO;

// Both prefixes end in a slash, so a child's name is appended directly. They are plain char
// pointers, which is why they are wrapped in std::string before each +.
constexpr const char* Map = "Canvas/MapView/Categories/Viewport/Content/";
constexpr const char* Category = "Canvas/RaceCategoryView/";

// Each test starts on the map, one click past the main menu. The scene waits work by counting
// lines in the captured log, so a test's own action has to be followed at once by the matching
// ReadyIn.
class RaceMenuRoundTripTest : public shelltest::ShellTest {
protected:
    // The order matters: the content and the consent are in place before Boot, and Race is clicked
    // only once the main menu has reported ready. The first ReadyIn counts its lines after Boot
    // has returned, so it relies on the scene's line being logged in a later step. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(engine::Localization::LoadContent());
        testsupport::ApproveConsent();
        Zentavo::Managers::GameStartup::Boot();
        ASSERT_TRUE(ReadyIn("Main_Menu"));
        ASSERT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Race"), engine::UIDriver::Result::Pressed);
        ASSERT_TRUE(ReadyIn("Map_3D"));
    }

    // Waits for one more ready line than there was on entry, not just for any such line, because a
    // test can enter the same scene twice. Main_Menu is logged once in SetUp, so coming home from
    // a race has to raise its count from 1 to 2. Call it right after the action that loads the
    // scene: a line logged before the call is part of the old count, and the wait then runs out
    // after 900 steps and returns false.
    bool ReadyIn(const std::string& sceneName) {
        const std::string line = "Scene ready to play: " + sceneName;
        const int before = CountOf(capture.TextsAt(engine::LogLevel::Info), line);
        return StepUntil([&] { return CountOf(capture.TextsAt(engine::LogLevel::Info), line) > before; },
                         900);
    }

    // Finds a race list by its asset name. It returns a reference and so has no null to give back;
    // an unknown name throws, which the test framework reports as a failure with the name in it.
    static RaceCategoryListHolder_SO& List(const std::string& name) {
        for (RaceCategoryListHolder_SO* list :
             Zentavo::CarSystem::AllRaceListHolders_SO::Instance()->Items()) {
            if (list->name == name) {
                return *list;
            }
        }
        throw std::runtime_error("no race list " + name);
    }

    // A popup that exists but is disabled counts as not shown, so callers get either one that is
    // enabled or nullptr.
    static Zentavo::UI::BossTauntPopup* ShownBoss() {
        auto* popup = engine::Object::FindObjectOfType<Zentavo::UI::BossTauntPopup>();
        return popup != nullptr && popup->Enabled() ? popup : nullptr;
    }

    // Pays the career's first race and waits for the boss before the start.
    Zentavo::UI::BossTauntPopup* StartCareerRace() {
        // The result is dropped on purpose: if the button never came, the click below does not
        // answer Pressed and the function returns nullptr.
        StepUntil([] { return engine::UIDriver::Find(std::string(Map) + "RaceList_E_Career") != nullptr; },
                  60);
        // The || chain stops at the first step that fails, so the race button is waited for only
        // after the list was pressed, and pressed only after it was found.
        if (engine::UIDriver::Click(std::string(Map) + "RaceList_E_Career") !=
                engine::UIDriver::Result::Pressed ||
            !StepUntil([] { return engine::UIDriver::Find(std::string(Category) + "RaceButton") != nullptr; },
                       120) ||
            engine::UIDriver::Click(std::string(Category) + "RaceButton") !=
                engine::UIDriver::Result::Pressed) {
            return nullptr;
        }
        Zentavo::UI::BossTauntPopup* boss = nullptr;
        // The condition stores what it finds as it tests it. After a timeout boss holds the null
        // of the last try, so callers have to check the result before using it.
        StepUntil([&boss] { return (boss = ShownBoss()) != nullptr; }, 120);
        return boss;
    }

    // A member, so that it already listens when SetUp boots the game and ReadyIn can count the
    // first scene's line.
    engine::LogCapture capture;
};

// Pure catalogue check over the five career lists. It ties race and boss together by name, so
// renaming one asset without the other fails here.
TEST_F(RaceMenuRoundTripTest, EveryCareerRaceAgainstARivalMeetsItsOwnBoss) {
    for (const char* letter : {"A", "B", "C", "D", "E"}) {
        RaceCategoryListHolder_SO& career = List(std::string("RaceList_") + letter + "_Career");
        for (const Zentavo::CarSystem::Race_SO_Base* race : career.RaceSoList()) {
            if (race->AICarHolderList().empty()) {
                continue;
            }
            // The cast gives nullptr for a driver who is no boss, so the assert below can name the
            // race at fault.
            const auto* boss = dynamic_cast<const Zentavo::CarSystem::Boss_Driver_SO*>(
                race->AICarHolderList().front().Driver());
            ASSERT_NE(boss, nullptr) << race->name;
            // Dropping the five characters of "Race_" turns Race_E_Career_1 into E_Career_1, so
            // its boss has to be Boss_E_Career_1.
            EXPECT_EQ(boss->name, "Boss_" + race->name.substr(std::string("Race_").size())) << race->name;
        }
    }
}

// One long path in which each stage needs the one before. Steps that the rest depends on are
// therefore asserted and end the test, while plain observations are only expected.
TEST_F(RaceMenuRoundTripTest, TheBossSpeaksBeforeTheRaceThePauseStopsTimeAndHomeIsTheMainMenu) {
    RaceCategoryListHolder_SO& career = List("RaceList_E_Career");
    const Zentavo::CarSystem::Race_SO_Base* first = career.ActiveRace();
    ASSERT_NE(first, nullptr);
    const auto* expected = engine::Resources::Load<Zentavo::CarSystem::Boss_Driver_SO>("Boss_E_Career_0");

    // Paying sets up the opponents; the first one is still the career's boss, and he speaks first.
    Zentavo::UI::BossTauntPopup* boss = StartCareerRace();
    ASSERT_NE(boss, nullptr) << "a career race opens with its boss";
    // Compares pointers, not names: paying must leave the very asset in first place that Resources
    // hands out for the boss.
    EXPECT_EQ(first->AICarHolderList().front().Driver(), expected);
    // The popup belongs to the map. The race scene is waited for only after his next button has
    // been pressed.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Map_3D");
    ASSERT_TRUE(boss->nextButton.get()->Press());
    ASSERT_TRUE(ReadyIn("Racing_Base"));

    // The pause view holds the race's clock still and gives it back as it was.
    ASSERT_TRUE(StepUntil([] { return engine::UIDriver::IsShown("Canvas/RaceView/Controls/Pause"); }, 3000));
    ASSERT_EQ(engine::UIDriver::Click("Canvas/RaceView/Controls/Pause"), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(
        StepUntil([] { return engine::UIDriver::Find("Canvas/PauseView/Panel/Resume") != nullptr; }, 60));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // Exact comparison is right here: with a time scale of 0 each step adds nothing to the time,
    // so not even rounding can move it.
    const float pausedAt = engine::Time::time;
    // A condition that is never true makes StepUntil use up all its steps. This is how the test
    // lets 30 steps pass; the false it returns means nothing.
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(engine::Time::time, pausedAt) << "no race time passes while paused";
    ASSERT_EQ(engine::UIDriver::Click("Canvas/PauseView/Panel/Resume"), engine::UIDriver::Result::Pressed);
    StepUntil([] { return engine::UIDriver::Find("Canvas/PauseView/Panel/Resume") == nullptr; }, 60);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The clock needs some steps at normal scale before it can be seen to have moved past
    // pausedAt.
    StepUntil([] { return false; }, 5);
    EXPECT_GT(engine::Time::time, pausedAt);

    // The race is given up: the game-over's home is the main menu, where the boss gloats.
    engine::UIMessages::SendGameEvent(std::string(Zentavo::Helper::GameEventNameStrings::OnShowGameOverView));
    ASSERT_TRUE(
        StepUntil([] { return engine::UIDriver::Find("Canvas/GameOverView/Buttons/Home") != nullptr; }, 600));
    ASSERT_EQ(engine::UIDriver::Click("Canvas/GameOverView/Buttons/Home"), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(ReadyIn("Main_Menu"));
    // The result is dropped because the assert below asks again and fails with a clearer message.
    StepUntil([] { return ShownBoss() != nullptr; }, 300);
    ASSERT_NE(ShownBoss(), nullptr) << "the boss's reaction waits for the main menu";
    EXPECT_EQ(ShownBoss()->bossTauntPopupInfo.get() != nullptr, true);
    // Lets 120 more steps pass with the boss on screen, to show that his popup does not lead away
    // from the main menu here.
    StepUntil([] { return false; }, 120);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main_Menu");
}

// Quit is pressed while the time scale is still 0. The scale is global and outlives the race
// scene, so without being set back on the way out it would leave the main menu frozen.
TEST_F(RaceMenuRoundTripTest, QuittingFromThePauseLeavesTimeRunningInTheMainMenu) {
    Zentavo::UI::BossTauntPopup* boss = StartCareerRace();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->nextButton.get()->Press());
    ASSERT_TRUE(ReadyIn("Racing_Base"));
    ASSERT_TRUE(StepUntil([] { return engine::UIDriver::IsShown("Canvas/RaceView/Controls/Pause"); }, 3000));
    ASSERT_EQ(engine::UIDriver::Click("Canvas/RaceView/Controls/Pause"), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(
        StepUntil([] { return engine::UIDriver::Find("Canvas/PauseView/Panel/Quit") != nullptr; }, 60));
    ASSERT_EQ(engine::UIDriver::Click("Canvas/PauseView/Panel/Quit"), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(ReadyIn("Main_Menu"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(RaceMenuRoundTripTest, TheMapAndTheCareerViewShowTheBossesAndTheCar) {
    const auto* first = engine::Resources::Load<Zentavo::CarSystem::Boss_Driver_SO>("Boss_E_Career_0");
    // Gives nullptr both for a path that is not there and for an object without an Image, so a
    // path has to be asserted before its sprite is read.
    const auto image = [](const std::string& path) -> engine::Image* {
        engine::GameObject* at = engine::UIDriver::Find(path);
        return at != nullptr ? at->GetComponent<engine::Image>() : nullptr;
    };
    const std::string careerButton = std::string(Map) + "RaceList_E_Career";
    ASSERT_TRUE(StepUntil([&] { return engine::UIDriver::Find(careerButton) != nullptr; }, 60));

    // The map: the career's button shows the boss to beat, the others no boss; the car strip the car.
    ASSERT_NE(image(careerButton + "/Boss"), nullptr);
    EXPECT_EQ(image(careerButton + "/Boss")->spriteName(), first->DriverSmallImage());
    // A button outside the career must have no Boss child at all, not merely a hidden one.
    EXPECT_EQ(engine::UIDriver::Find(std::string(Map) + "RaceList_E_Street_Series/Boss"), nullptr);
    const auto* car = Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    ASSERT_NE(car, nullptr);
    engine::GameObject* name = engine::UIDriver::Find("Canvas/MapCarView/CarInfo/CarName");
    ASSERT_NE(name, nullptr);
    // Only asks that some name is shown, so the test does not depend on which car is active.
    EXPECT_FALSE(name->GetComponent<engine::Text>()->text().empty());

    // The career's view: a portrait per boss (none for the rival-less drift course), the first boss
    // in large, the ripple on his mark, and no numbered cards.
    ASSERT_EQ(engine::UIDriver::Click(careerButton), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(StepUntil(
        [] { return engine::UIDriver::Find(std::string(Category) + "CareerCards") != nullptr; }, 120));
    const std::string cards = std::string(Category) + "CareerCards/";
    RaceCategoryListHolder_SO& career = List("RaceList_E_Career");
    // The index ties the race in the list to the portrait's name: race 0 belongs to Boss0. The
    // portrait object has to exist for each race, even one without a rival.
    for (int i = 0; i < career.RaceCount(); ++i) {
        const auto* race = career.RaceSoList()[static_cast<std::size_t>(i)];
        // A race without opponents has an empty list, and front() may only be asked of a list that
        // has an entry.
        const auto* boss = race->AICarHolderList().empty()
                               ? nullptr
                               : dynamic_cast<const Zentavo::CarSystem::Boss_Driver_SO*>(
                                     race->AICarHolderList().front().Driver());
        engine::GameObject* portrait = engine::UIDriver::Find(cards + "Boss" + std::to_string(i));
        ASSERT_NE(portrait, nullptr) << i;
        const engine::Image* picture = portrait->GetComponent<engine::Image>();
        // For a race without a boss the picture is switched off and its sprite name is empty;
        // checking both catches a portrait left over from another race.
        EXPECT_EQ(picture->enabled(), boss != nullptr) << i;
        EXPECT_EQ(picture->spriteName(), boss != nullptr ? boss->DriverImage() : std::string()) << i;
    }
    EXPECT_EQ(image(cards + "BigBoss")->spriteName(), first->DriverLargeImage());
    // The career has not been raced yet, so its current race is the first and the ripple belongs
    // on mark 0.
    EXPECT_NE(engine::UIDriver::Find(cards + "Progress0/Ripple"), nullptr);
    // CareerCards and Cards exclude each other. The end of this test checks the same rule the
    // other way round.
    EXPECT_EQ(engine::UIDriver::Find(std::string(Category) + "Cards"), nullptr);

    // Another category shows its numbered cards again.
    ASSERT_EQ(engine::UIDriver::Click(std::string(Category) + "TopBar/Back"),
              engine::UIDriver::Result::Pressed);
    const std::string street = std::string(Map) + "RaceList_E_Street_Series";
    // The map's buttons have to be back before the next click, so the way back is waited for like
    // the way in.
    ASSERT_TRUE(StepUntil([&] { return engine::UIDriver::Find(street) != nullptr; }, 120));
    ASSERT_EQ(engine::UIDriver::Click(street), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(
        StepUntil([] { return engine::UIDriver::Find(std::string(Category) + "Cards") != nullptr; }, 120));
    EXPECT_EQ(engine::UIDriver::Find(std::string(Category) + "CareerCards"), nullptr);
}

TEST_F(RaceMenuRoundTripTest, TheCountdownStandsAtThePlayersAndTheRivalsStartWithTheObjective) {
    using Zentavo::UI::Countdown3DObjects;
    // This test builds the countdown by hand and loads no race scene. It takes the second career
    // race straight from the resources.
    auto* race = engine::Resources::Load<Zentavo::CarSystem::Race_SO>("Race_E_Career_1");
    ASSERT_NE(race, nullptr);
    Zentavo::InGameSystem::ActiveRaceVariablesHolder_SO holder;
    holder.SetRaceSo(race);
    holder.SetTrackSo(race->Track());
    // The rival's objective names the rival, as it does once the race is set up.
    race->Objectives().front()->InitBeforeRace(race->RaceCategoryListHolder(), nullptr);

    // Makes a named object at a spot and returns its transform. It serves for the start spots as
    // well as for the countdown's own objects.
    const auto place = [](const char* name, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object->transform();
    };
    engine::GameObject* track = engine::GameObject::Create("Track");
    auto* constants = track->AddComponent<Zentavo::InGameSystem::TrackConstants>();
    constants->playerSpawnPosition.emplace_back(place("PlayerStart", {1.0f, 0.0f, 2.0f}));
    constants->aiSpawnPositions.emplace_back(place("RivalStart", {-3.0f, 0.0f, 4.0f}));

    // Off until the race's camera rig switches it on, as in the race scene.
    engine::GameObject* owner = engine::GameObject::Create("Countdown 3D");
    owner->SetActive(false);
    owner->AddComponent<engine::RectTransform>();
    auto* countdown = owner->AddComponent<Countdown3DObjects>();
    // The references are filled in while the owner is inactive, so the countdown finds all of them
    // when it is switched on.
    countdown->trackConstants = constants;
    countdown->activeRaceVariablesHolder = &holder;
    // Both objects begin at the origin, which is neither start spot, so the positions checked
    // below can only come from the countdown having moved them.
    engine::Transform* forPlayer = place("ForPlayer", {});
    engine::Transform* forRival = place("ForRival", {});
    // The racer type decides which list of start spots an object is placed by: Player takes
    // playerSpawnPosition, Opponent takes aiSpawnPositions.
    countdown->countDownObjects = {
        {engine::WeakRef<engine::Transform>(forPlayer), Countdown3DObjects::RacerType::Player},
        {engine::WeakRef<engine::Transform>(forRival), Countdown3DObjects::RacerType::Opponent}};
    engine::GameObject* verb = engine::GameObject::Create("Verb", owner->transform());
    engine::GameObject* target = engine::GameObject::Create("Target", owner->transform());
    countdown->targetVerbText = engine::WeakRef<engine::Text>(verb->AddComponent<engine::Text>());
    countdown->targetText = engine::WeakRef<engine::Text>(target->AddComponent<engine::Text>());
    // No engine step follows before the checks, so the placing and the texts have to happen within
    // this call. Setting a field after it would come too late.
    owner->SetActive(true);

    // The two spots differ in both x and z, so swapping player and rival would fail both checks.
    EXPECT_EQ(forPlayer->position(), (engine::Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(forRival->position(), (engine::Vector3{-3.0f, 0.0f, 4.0f}));
    // The expected words go through the same split as the component uses, so the check holds in
    // whatever language is loaded. It tests that the texts are filled from the objective, not how
    // they are worded.
    const auto [expectedVerb, expectedTarget] =
        Countdown3DObjects::SplitVerbAndTarget(race->Objectives().front()->LocalizeVerbAndTarget());
    // Two empty strings would compare equal below, so an objective that names no rival has to fail
    // here.
    EXPECT_FALSE(expectedTarget.empty());
    EXPECT_EQ(countdown->targetVerbText.get()->text(), expectedVerb);
    EXPECT_EQ(countdown->targetText.get()->text(), expectedTarget);
}

} // namespace
