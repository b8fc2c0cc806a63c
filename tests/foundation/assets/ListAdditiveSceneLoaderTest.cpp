/*
 * Checks how a loader given scene enum values turns them into names and load kinds through a JSON
 * table, and which scene is active when it announces that they are in. The fixture writes the
 * table to a temporary folder, points resource lookups there and prepares a loader with two scenes
 * without starting it. Tests set their options first and then call InitSceneNames or InitAwake.
 */
#include "game/foundation/assets/ListAdditiveSceneLoader.h"

#include "game/foundation/events/CommonEventManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::SceneManager;
using Zentavo::Common::EventManager;
using Zentavo::Common::ListAdditiveSceneLoader;
using Zentavo::Common::SceneNames;

class ListAdditiveSceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        EventManager::ClearAllListeners();
        std::string pattern = (fs::temp_directory_path() / "zentavo-scenes-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so the string must be
        // writable and folder can be set only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // Keys are the scene values: Main_Menu 0, Map_3D_Additive 9, CarShowRoom 12.
        std::ofstream(folder / "GlobalConstantsHolder_SO.json") << R"({"sceneNames": {
            "0": {"SceneName": "Main_Menu"},
            "9": {"SceneName": "Map_3D_Additive", "IsAddressable": true},
            "12": {"SceneName": "CarShowRoom"}}})";
        engine::LogCapture quiet;
        resources = std::make_unique<engine::ScopedResources>(folder.string());
        for (const char* name : {"Main_Menu", "Map_3D_Additive", "CarShowRoom"}) {
            SceneManager::RegisterScene(name, [] {});
        }
        SceneManager::LoadScene("Main_Menu");
        loader = engine::GameObject::Create("Driver")->AddComponent<ListAdditiveSceneLoader>();
        loader->sceneNamesToLoad = {SceneNames::Map_3D_Additive, SceneNames::CarShowRoom};
    }
    void TearDown() override {
        EventManager::ClearAllListeners();
        engine::Engine::Reset();
        // Lookups stop using the folder before it is deleted.
        resources.reset();
        fs::remove_all(folder);
    }

    fs::path folder;
    std::unique_ptr<engine::ScopedResources> resources;
    ListAdditiveSceneLoader* loader = nullptr;
};

TEST_F(ListAdditiveSceneLoaderTest, ListsFollowTheSceneTableAndAreClearedFirst) {
    loader->InitSceneNames();
    // Without clearing, this second call would leave four entries instead of two. The order is
    // that of sceneNamesToLoad, and CarShowRoom, which has no IsAddressable key, comes out as
    // false.
    loader->InitSceneNames();
    EXPECT_EQ(loader->sceneNames, (std::vector<std::string>{"Map_3D_Additive", "CarShowRoom"}));
    EXPECT_EQ(loader->isAddressables, (std::vector<bool>{true, false}));

    // Garage has no row in the table, and that must throw instead of being skipped.
    loader->sceneNamesToLoad.push_back(SceneNames::Garage);
    EXPECT_THROW(loader->InitSceneNames(), std::out_of_range);
}

TEST_F(ListAdditiveSceneLoaderTest, ChosenSceneIsActiveBeforeListenersHearOfIt) {
    // Both options have to be set before InitAwake, which starts the loading.
    loader->setActiveScene = true;
    loader->activeScene = SceneNames::CarShowRoom;
    std::vector<std::string> activeWhenHeard;
    EventManager::OnAdditiveScenesLoaded.Subscribe(
        this, [&] { activeWhenHeard.push_back(SceneManager::GetActiveScene().name()); });
    loader->InitAwake();
    engine::Engine::Run(20, 0.02f);
    // The listener reads the active scene while it is being called, so the switch must already
    // have happened. One entry also means one announcement.
    EXPECT_EQ(activeWhenHeard, std::vector<std::string>{"CarShowRoom"});
    EXPECT_EQ(loader->sceneLoadCount, 2);
}

TEST_F(ListAdditiveSceneLoaderTest, WithoutAChoiceTheActiveSceneStays) {
    std::vector<std::string> activeWhenHeard;
    EventManager::OnAdditiveScenesLoaded.Subscribe(
        this, [&] { activeWhenHeard.push_back(SceneManager::GetActiveScene().name()); });
    loader->InitAwake();
    engine::Engine::Run(20, 0.02f);
    // Two more scenes have come in by now, yet the one loaded in set-up is still active.
    EXPECT_EQ(activeWhenHeard, std::vector<std::string>{"Main_Menu"});
}

} // namespace
