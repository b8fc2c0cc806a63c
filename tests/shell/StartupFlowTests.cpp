// The start-up and reload checklists, booting the whole game headless on an in-memory store.

#include "ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIView.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/GlobalManager.h"
#include "game/shell/OnGameLoadedPrefabInstantiater.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/foundation/save/SaveManager.h"
#include "tests/ConsentApproved.h"

#include <vector>

namespace {

using Zentavo::Common::GlobalVariablesHolder_SO;
using Zentavo::Managers::GameStartup;
using Zentavo::Managers::ReferenceManager_Global;

// Compared with whole log messages, so a change to the wording of this log line makes
// ReachMainMenu run out of frames.
const std::string ReadyLine = "Scene ready to play: Main_Menu";

class StartupFlowTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Subscribed before any test boots the game, so that even the first scene is recorded.
        engine::SceneManager::sceneLoaded.Subscribe(this, [this](engine::Scene scene, engine::LoadSceneMode) {
            loadedScenes.push_back(scene.name());
        });
    }

    // Waits for a ready line beyond those already counted in readyLines. With readyLines at 0 the
    // first line ends the wait; with 1 it takes a second. The default of 600 frames is ten seconds
    // of game time.
    bool ReachMainMenu(int maxFrames = 600) {
        return StepUntil(
            [&] {
                return shelltest::ShellTest::CountOf(capture.TextsAt(engine::LogLevel::Info), ReadyLine) >
                       readyLines;
            },
            maxFrames);
    }

    // Listener counts of the hubs the persistent objects and scenes subscribe to.
    static std::vector<std::size_t> ListenerCounts() {
        // The order is fixed, so two results can be compared as whole vectors, and the position of
        // a difference names the hub.
        return {engine::UIMessages::onGameEvent.ListenerCount(),
                engine::UIMessages::onButtonMessage.ListenerCount(),
                engine::UIMessages::onViewMessage.ListenerCount(),
                engine::SceneManager::activeSceneChanged.ListenerCount(),
                Zentavo::Common::EventManager::OnLoadScene.ListenerCount(),
                Zentavo::Common::EventManager::OnSceneReadyToPlay.ListenerCount(),
                Zentavo::Common::EventManager::OnRegisterEngineEventFunction.ListenerCount(),
                Zentavo::UI::EventManager::OnOpenPopUp.ListenerCount(),
                Zentavo::UI::EventManager::OnLoadScene.ListenerCount(),
                Zentavo::UI::SceneStateController::OnSceneLoaded.ListenerCount()};
    }

    // A member, so it exists before SetUp runs and also hears what is logged while the game boots.
    engine::LogCapture capture;
    std::vector<std::string> loadedScenes;
    // Number of ready lines a test has already waited for. It is raised before a reload; otherwise
    // the old line would end the next wait at once.
    int readyLines = 0;
};

TEST_F(StartupFlowTest, AStartInTheFirstSceneGoesOnToTheMainMenuOnce) {
    testsupport::ApproveConsent();
    GameStartup::Boot();
    auto& variables = GlobalVariablesHolder_SO::Instance();
    // Read before the first step: booting alone has already set both scene names.
    EXPECT_EQ(variables.CurrentSceneName, "FirstScene");
    EXPECT_EQ(variables.SecondSceneName, "Main_Menu");
    ASSERT_TRUE(ReachMainMenu());
    // A few frames more: nothing announces the scene again, nothing loads again.
    StepUntil([] { return false; }, 30);
    // The condition above never holds, so all 30 frames run. A second announcement in that time
    // would make this count 2.
    EXPECT_EQ(CountOf(capture.TextsAt(engine::LogLevel::Info), ReadyLine), 1);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"FirstScene", "Main_Menu"}));
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main_Menu");
    EXPECT_TRUE(variables.IsMainMenuScene);
    EXPECT_NE(engine::UIView::FindVisible("MainMenuView", "Main Menu"), nullptr);
    EXPECT_FALSE(engine::UIPopup::AnyVisible());
    // Covers the whole run, from booting to the extra frames.
    EXPECT_TRUE(capture.TextsAt(engine::LogLevel::Error).empty());
}

TEST_F(StartupFlowTest, AStartInTheMainMenuPassesThroughTheFirstSceneAndComesBack) {
    testsupport::ApproveConsent();
    GameStartup::Boot("Main_Menu");
    auto& variables = GlobalVariablesHolder_SO::Instance();
    const auto* global = engine::Object::FindObjectOfType<Zentavo::Managers::GlobalManager>();
    ASSERT_NE(global, nullptr);
    EXPECT_FALSE(global->isFirstLoadedSceneIsRaceScene);
    EXPECT_EQ(variables.SecondSceneName, "Main_Menu");
    ASSERT_TRUE(ReachMainMenu());
    // The menu loads as the start scene, gives way to the first scene and is then loaded again as
    // the second scene. The wait ended on the first ready line with all three loads recorded, so
    // the initial menu was not announced.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Main_Menu", "FirstScene", "Main_Menu"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main_Menu");
}

TEST_F(StartupFlowTest, AReloadRebuildsEverythingFromStorageAndLeavesNothingBehind) {
    testsupport::ApproveConsent();
    GameStartup::Boot();
    ASSERT_TRUE(ReachMainMenu());
    readyLines = 1;
    // Taken with the main menu ready, the same point at which the counts are compared after the
    // reload. Taken at another stage, the counts could differ without any leak.
    const std::vector<std::size_t> countsBefore = ListenerCounts();
    // A weak reference answers null once its object is destroyed, which a plain pointer can't
    // show.
    const engine::WeakRef<ReferenceManager_Global> oldRegistry(ReferenceManager_Global::Instance());
    const auto oldObjects = Zentavo::Managers::OnGameLoadedPrefabInstantiater::gameObjects();
    // With an empty list, the loop further down would pass without checking anything.
    ASSERT_FALSE(oldObjects.empty());
    auto& variables = GlobalVariablesHolder_SO::Instance();
    variables.PlayedRaceCount = 7;
    // Puts 7 into storage. The value in memory is then changed to 99, so the number seen after the
    // reload tells which of the two was used.
    ASSERT_TRUE(Zentavo::SaveSystem::SaveManager::Instance().SaveGlobalVariables());
    variables.PlayedRaceCount = 99; // never saved: the reload reads storage again
    // From here on the list holds only the scenes loaded by the reload.
    loadedScenes.clear();

    ReferenceManager_Global::ReloadGame();
    // A second request while the first runs is ignored.
    ReferenceManager_Global::ReloadGame();
    ASSERT_TRUE(ReachMainMenu());

    EXPECT_EQ(oldRegistry.get(), nullptr);
    EXPECT_NE(ReferenceManager_Global::Instance(), nullptr);
    for (const auto& object : oldObjects) {
        EXPECT_EQ(object.get(), nullptr);
    }
    EXPECT_FALSE(Zentavo::Managers::OnGameLoadedPrefabInstantiater::IsReloading());
    EXPECT_EQ(engine::GameObject::Find("ReloadRunner"), nullptr);
    // The first scene once (no redirect during the reload), then the main menu, alone.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"FirstScene", "Main_Menu"}));
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main_Menu");
    // The holder is fetched again instead of using the reference taken before the reload.
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().PlayedRaceCount, 7);
    // A higher number in any position would mean that an old object stayed subscribed; a lower
    // one, that a new object failed to subscribe.
    EXPECT_EQ(ListenerCounts(), countsBefore);
    EXPECT_TRUE(capture.TextsAt(engine::LogLevel::Error).empty());
}

TEST_F(StartupFlowTest, AnExceptionShowsItsTextOnceAndClosingItReloadsTheGameOnce) {
    testsupport::ApproveConsent();
    GameStartup::Boot();
    ASSERT_TRUE(ReachMainMenu());
    // The ready line of the first start is counted already, so the wait after the click needs a
    // new one.
    readyLines = 1;
    loadedScenes.clear();
    Zentavo::Common::EventManager::ExceptionOccurred("The track could not be read.");
    Zentavo::Common::EventManager::ExceptionOccurred("The track could not be read.");
    StepUntil([] { return false; }, 3);
    const auto shown = engine::UIPopup::Visible();
    // Two exceptions were raised, but one popup may be open. The test stops here otherwise, as
    // reading the text by path would say little with several popups.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(engine::UIDriver::ReadText("UIFramework/InfoPopUp/Message"), "The track could not be read.");
    // Nothing loads while the popup is open; the reload starts only when the player closes it.
    EXPECT_TRUE(loadedScenes.empty());

    EXPECT_EQ(engine::UIDriver::Click("UIFramework/InfoPopUp/OK"), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"FirstScene", "Main_Menu"}));
    EXPECT_FALSE(engine::UIPopup::AnyVisible());
}

TEST_F(StartupFlowTest, NoticesForThePlayerShowAsInformationPopups) {
    // The base fixture doesn't clear the notices, so this test clears them before it starts and
    // again at the end.
    engine::PlayerNotices::Clear();
    testsupport::ApproveConsent();
    GameStartup::Boot();
    ASSERT_TRUE(ReachMainMenu());
    engine::PlayerNotices::Post("The data folder is read-only: progress will not be kept.");
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(engine::UIDriver::ReadText("UIFramework/InfoPopUp/Message"),
              "The data folder is read-only: progress will not be kept.");
    engine::PlayerNotices::Clear();
}

} // namespace
