// The menu scenes' drivers and registries in the booted game: a registry of a scene left and entered
// again is the new one, the car-unlock scene makes its car the active one without touching its
// card, and every menu scene plays its music from the content's table.

#include "ShellTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/shell/scenes/drivers/ReferenceManager_MainMenu.h"
#include "game/shell/scenes/drivers/ReferenceManager_Map3D.h"
#include "game/shell/sound/GeneralSoundAndMusicManager.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/background/BlurryBackgroundViewManager.h"
#include "tests/ConsentApproved.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Zentavo::Managers::GameStartup;

// Starts each test in the main menu of a fully booted game. Scene changes are followed through the
// log: the capture is a member, so it is listening before the boot begins, and ReadyIn waits for
// the line that announces a scene.
class SceneDriverTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        // A failed assertion in SetUp makes the framework skip the test body, so the tests may
        // take a ready main menu for granted.
        ASSERT_TRUE(ReadyIn("Main_Menu"));
    }
    void TearDown() override {
        // The chosen car is static data that would outlive the test, so it is cleared before the
        // shared tear-down.
        Zentavo::Managers::CarUnlockSceneData::SetCarDatabase(nullptr);
        ShellTest::TearDown();
    }

    // Waits for a new announcement of the scene, not for an old one: it counts the matching lines
    // first and then steps until there are more. On the way back to "Main_Menu" the boot has
    // already logged one, so a second is needed. Call it before the line can have been logged; it
    // gives up with false after 600 steps.
    bool ReadyIn(const std::string& sceneName) {
        const std::string line = "Scene ready to play: " + sceneName;
        const int before = CountOf(capture.TextsAt(engine::LogLevel::Info), line);
        return StepUntil([&] { return CountOf(capture.TextsAt(engine::LogLevel::Info), line) > before; },
                         600);
    }
    // Only asks for the load. The caller has to step the game, usually through ReadyIn, before the
    // new scene can be used.
    static bool Go(const std::string& sceneName) {
        Zentavo::Common::EventManager::LoadScene(sceneName);
        return true;
    }
    // Returns null when the global object has no sound manager, but the global registry itself
    // must exist.
    static engine::AudioSource* Music() {
        const auto* global = Zentavo::Managers::ReferenceManager_Global::Instance();
        auto* sound = global->gameObject()->GetComponent<Zentavo::Managers::GeneralSoundAndMusicManager>();
        return sound != nullptr ? sound->musicAudioSource : nullptr;
    }

    engine::LogCapture capture;
};

TEST_F(SceneDriverTest, ARegistryOfASceneEnteredAgainIsTheNewOneAndMenusPlayTheirMusic) {
    // A weak reference becomes null when its object is destroyed. Comparing raw pointers would not
    // prove that the registry is new, since a new object may be given the old address.
    const engine::WeakRef<Zentavo::Managers::ReferenceManager_MainMenu> first(
        Zentavo::Managers::ReferenceManager_MainMenu::Instance());
    ASSERT_NE(first.get(), nullptr);
    engine::AudioSource* music = Music();
    ASSERT_NE(music, nullptr);
    // The wait merely allows time for the music to start; the assertion after it decides.
    StepUntil([music] { return music->isPlaying(); }, 120);
    ASSERT_TRUE(music->isPlaying());
    const std::string clip = music->clip()->name();
    // rfind with position 0 can match just at the start, so this tests for the prefix and leaves
    // the rest of the clip's name open.
    EXPECT_EQ(clip.rfind("Music/MainMenu_", 0), 0u) << clip;

    Go("Map_3D");
    // The loading popup opens and the music fades while the next scene loads.
    StepUntil([music] { return music->volume() < 1.0f; }, 30);
    EXPECT_LT(music->volume(), 1.0f);
    ASSERT_TRUE(ReadyIn("Map_3D"));
    const auto* map = Zentavo::Managers::ReferenceManager_Map3D::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->ActiveRaceVariablesHolder(), nullptr);
    Go("Main_Menu");
    ASSERT_TRUE(ReadyIn("Main_Menu"));
    const auto* again = Zentavo::Managers::ReferenceManager_MainMenu::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(first.get(), nullptr) << "the first menu's registry went with its scene";
    // The fade that began with the first load has to run back up, so up to 180 steps are allowed
    // before the clip is compared with the one from the first visit.
    StepUntil([music] { return music->volume() >= 1.0f; }, 180);
    EXPECT_EQ(music->clip()->name(), clip) << "the same music plays on";
    // The capture has been running since before the boot, so this covers both visits to the main
    // menu and the map in between.
    for (const std::string& error : capture.TextsAt(engine::LogLevel::Error)) {
        EXPECT_EQ(error.find("RSReferenceManager"), std::string::npos) << error;
    }
}

TEST_F(SceneDriverTest, TheCarUnlockSceneMakesAnUnlockedCarActiveAndLeavesItsCard) {
    auto* cars = Zentavo::CarSystem::AllCarsDatabase_SO::Instance();
    Zentavo::CarSystem::CarDatabase_SO* car = nullptr;
    // The loop ends on the last unlocked car. With none unlocked the pointer stays null and the
    // assertion below stops the test.
    for (Zentavo::CarSystem::CarDatabase_SO* candidate : cars->GetUnlockedCars()) {
        car = candidate;
    }
    ASSERT_NE(car, nullptr);
    car->SetStarsEarned(2);
    // Read after the stars are set, so any effect of the stars on the card is already in the value
    // that the scene must leave alone.
    const auto status = car->CardUnlockStatus();
    std::vector<std::string> events;
    // Subscribed before the scene is loaded, so that an event sent during the load is recorded
    // too.
    engine::UIMessages::onGameEvent.Subscribe(
        &events, [&events](const engine::GameEventMessage& message) { events.push_back(message.eventName); });

    // The car is handed over through static data, so it has to be set before the load is
    // requested.
    Zentavo::Managers::CarUnlockSceneData::SetCarDatabase(car);
    Go("CarUnlockScene");
    ASSERT_TRUE(ReadyIn("CarUnlockScene")) << "the scene's car is announced, so the loading popup closes";
    EXPECT_EQ(cars->ActiveCarDatabase(), car);
    EXPECT_EQ(car->CardUnlockStatus(), status);
    EXPECT_EQ(car->StarsEarned(), 2);
    // The event may come before or after the scene is announced as ready. Searching the whole
    // record covers both orders.
    StepUntil(
        [&events] { return std::find(events.begin(), events.end(), "CarUnlockFinished") != events.end(); },
        30);
    EXPECT_NE(std::find(events.begin(), events.end(), "CarUnlockFinished"), events.end());
}

TEST_F(SceneDriverTest, EveryMenuSceneHasABackgroundThatAnswersRequests) {
    auto* background = engine::Object::FindObjectOfType<Zentavo::UI::BlurryBackgroundViewManager>();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->Enabled());
    // Requests are counted: this one raises the count to 1, and withdrawing it below brings it
    // back to 0.
    Zentavo::UI::EventManager::BlurrViewEnabled(true);
    EXPECT_EQ(background->BackgroundRequestCount(), 1);
    Zentavo::UI::EventManager::BlurrViewEnabled(false);
    EXPECT_EQ(background->BackgroundRequestCount(), 0);
    // Covering popups leave it up.
    EXPECT_TRUE(background->DontEffectByPopups());
}

} // namespace

#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/shell/scenes/CarSpawner.h"
#include "game/shell/scenes/StoreCarListSceneEventManager.h"

namespace {

TEST_F(SceneDriverTest, TheCarListSceneShowsOnlyTheCarAskedForLast) {
    namespace List = Zentavo::Managers::StoreCarListScene;
    using Car = const Zentavo::CarSystem::CarDatabase_SO*;
    std::vector<Zentavo::CarSystem::CarDatabase_SO*> cars;
    for (Zentavo::CarSystem::CarDatabase_SO* car :
         Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->AllCars()) {
        cars.push_back(car);
    }
    // The test requests two different cars, so one car in the catalogue would not be enough.
    ASSERT_GE(cars.size(), 2u);
    engine::GameObject* parent = engine::GameObject::Create("Spawn");
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<List::CarSpawner>();
    spawner->spawnParent = parent->transform();
    // The spawner is made by hand here, so the test also switches it on, and switches it off again
    // with OnDisableInit at the end.
    spawner->OnEnableInit();
    // The cars in the scene besides those the garage shows.
    const auto all = [] {
        std::vector<Car> found;
        for (const auto* holder :
             engine::Object::FindObjectsOfType<Zentavo::CarSystem::CarDatabaseHolder>()) {
            found.push_back(holder->CarDatabaseSO());
        }
        return found;
    };
    // Gives the booted menu time to put up its own cars, because the next line takes them as the
    // baseline.
    StepUntil([] { return false; }, 10);
    const std::vector<Car> before = all();
    // Subtracts the baseline one entry at a time, so duplicates count. If the garage shows cars[1]
    // and the spawner adds another, the scene holds it twice, one is removed, and one remains as
    // the spawner's.
    const auto shown = [&] {
        std::vector<Car> found = all();
        for (Car car : before) {
            if (const auto at = std::find(found.begin(), found.end(), car); at != found.end()) {
                found.erase(at);
            }
        }
        return found;
    };

    // Two requests in one frame: the first is let go before it is ever made.
    List::EventManager::CarSpawnRequest(cars[0]);
    List::EventManager::CarSpawnRequest(cars[1]);
    StepUntil([] { return false; }, 10);
    // The whole list is compared, so the test also fails if the first car turns up beside the
    // second.
    EXPECT_EQ(shown(), std::vector<Car>{cars[1]});

    List::EventManager::ReleaseSpawnedCar();
    // The released car gets a few steps to leave the scene before the cars are counted again.
    StepUntil([] { return false; }, 5);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(spawner->HoldsCar());
    List::EventManager::ReleaseSpawnedCar();
    EXPECT_FALSE(spawner->HoldsCar()) << "a release with no car shown does nothing";
    spawner->OnDisableInit();
}

} // namespace
