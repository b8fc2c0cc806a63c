/*
 * Steps the engine frame by frame to check when an additive scene loader announces that its scenes
 * are in, what it reports when one cannot load, and what disabling it unloads. ListedLoader fills
 * the base class's two parallel lists from the test's own, and MakeLoader attaches it to a game
 * object and starts it. Event subscriptions made in set-up write frame numbers and error messages
 * into fixture fields, which the tests read after running frames. Engine state and listeners are
 * global, so they are reset on both sides of a test.
 */
#include "game/foundation/assets/AdditiveSceneLoader.h"

#include "game/foundation/events/CommonEventManager.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::SceneManager;
using Zentavo::Common::AdditiveSceneLoader;
using Zentavo::Common::EventManager;

// Loads the lists it is given.
class ListedLoader final : public AdditiveSceneLoader {
public:
    ListedLoader(std::vector<std::string> names, std::vector<bool> byAddress)
        : names(std::move(names)), byAddress(std::move(byAddress)) {}

    // Appends without clearing, so a second call on the same loader would double the lists. Entry
    // i of byAddress belongs to entry i of names, so byAddress must be at least as long.
    void InitSceneNames() override {
        for (std::size_t i = 0; i < names.size(); ++i) {
            sceneNames.push_back(names[i]);
            isAddressables.push_back(byAddress[i]);
        }
    }

    std::vector<std::string> names;
    std::vector<bool> byAddress;
};

class AdditiveSceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        EventManager::ClearAllListeners();
        // NoSuchTrack is deliberately not among these names; the failure test depends on that.
        for (const char* name : {"Base", "Track_A", "Track_B", "Track_C"}) {
            SceneManager::RegisterScene(name, [] {});
        }
        SceneManager::LoadScene("Base");
        // Appends instead of overwriting, so a repeated announcement would show up as a second
        // entry.
        EventManager::OnAdditiveScenesLoaded.Subscribe(this, [this] {
            loadedAtFrame.push_back(engine::Time::frameCount);
            activeWhenRaised = SceneManager::GetActiveScene().name();
        });
        EventManager::OnExceptionOccurred.Subscribe(
            this, [this](const std::string& msg) { exceptions.push_back(msg); });
    }
    void TearDown() override {
        // The listeners hold this fixture's address, so they must be gone before it is destroyed.
        EventManager::ClearAllListeners();
        engine::Engine::Reset();
    }

    // Starts the loader before returning, so whatever has to see the loads from their beginning
    // must be in place before this call.
    ListedLoader* MakeLoader(std::vector<std::string> names, std::vector<bool> byAddress) {
        auto* loader = engine::GameObject::Create("Driver")->AddComponent<ListedLoader>(std::move(names),
                                                                                        std::move(byAddress));
        loader->InitAwake();
        return loader;
    }

    // The frame in which the scene of that name became loaded, or -1.
    int LoadedFrame(const std::string& name) const {
        for (const auto& [scene, frame] : sceneFrames) {
            if (scene == name) {
                return frame;
            }
        }
        return -1;
    }

    // Call it before MakeLoader; until then sceneFrames stays empty and LoadedFrame answers -1.
    void WatchSceneLoads() {
        SceneManager::sceneLoaded.Subscribe(this, [this](engine::Scene scene, engine::LoadSceneMode) {
            sceneFrames.emplace_back(scene.name(), engine::Time::frameCount);
        });
    }

    std::vector<int> loadedAtFrame;
    std::string activeWhenRaised;
    std::vector<std::string> exceptions;
    std::vector<std::pair<std::string, int>> sceneFrames;
};

TEST_F(AdditiveSceneLoaderTest, EmptyListAnnouncesOneFrameAfterSetUp) {
    // Taken before the loader starts. If it is 0, the whole list must equal {1} after five frames,
    // which rules out both a late and a repeated announcement.
    const int setUpFrame = engine::Time::frameCount;
    MakeLoader({}, {});
    EXPECT_TRUE(loadedAtFrame.empty());
    engine::Engine::Run(5, 0.02f);
    EXPECT_EQ(loadedAtFrame, std::vector<int>{setUpFrame + 1});
}

TEST_F(AdditiveSceneLoaderTest, AnnouncesOneFrameAfterTheLastOfMixedLoads) {
    engine::Addressables::MarkRemote("Track_C", 4096);
    WatchSceneLoads();
    ListedLoader* loader = MakeLoader({"Track_A", "Track_B", "Track_C"}, {true, false, true});
    engine::Engine::Run(30, 0.02f);

    EXPECT_EQ(loader->sceneLoadCount, 3);
    // ASSERT ends the test here on a wrong count, because element 0 is read further down.
    ASSERT_EQ(loadedAtFrame.size(), 1u);
    int last = 0;
    for (const char* name : {"Track_A", "Track_B", "Track_C"}) {
        ASSERT_NE(LoadedFrame(name), -1) << name;
        EXPECT_TRUE(SceneManager::GetSceneByName(name).isLoaded()) << name;
        last = std::max(last, LoadedFrame(name));
    }
    // The remote scene downloads first, so it is the last to come, whatever the list order.
    EXPECT_EQ(last, LoadedFrame("Track_C"));
    // If Track_C came in at frame 7, the announcement must carry frame 8.
    EXPECT_EQ(loadedAtFrame[0], last + 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Base");
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(AdditiveSceneLoaderTest, AFailedLoadIsReportedInsteadOfWaitedFor) {
    struct Case {
        const char* what;
        bool byAddress;
    };
    for (const Case& c : {Case{"by address", true}, Case{"built in", false}}) {
        engine::LogCapture log;
        // The subscriptions last for both rounds, so the records of the first are emptied by hand.
        exceptions.clear();
        loadedAtFrame.clear();
        ListedLoader* loader = MakeLoader({"Track_A", "NoSuchTrack"}, {true, c.byAddress});
        engine::Engine::Run(30, 0.02f);
        EXPECT_EQ(loader->sceneLoadCount, 1) << c.what;
        EXPECT_TRUE(loadedAtFrame.empty()) << c.what;
        ASSERT_EQ(exceptions.size(), 1u) << c.what;
        EXPECT_NE(exceptions[0].find("NoSuchTrack"), std::string::npos) << c.what;
        // Unloads this round's Track_A, and the frames after it let that finish before the next
        // round loads the same scene.
        loader->OnDisableInit();
        engine::Engine::Run(5, 0.02f);
    }
}

TEST_F(AdditiveSceneLoaderTest, DisablingUnloadsOnlyWhatHasLoaded) {
    engine::Addressables::MarkRemote("Track_B", 100000);
    // The member initialiser runs before the constructor body, so before holds the old value when
    // 20 is written. The destructor puts it back even if an ASSERT leaves the test early, which
    // matters because downloadFrames is static.
    struct SlowDownloads {
        int before = engine::Addressables::downloadFrames;
        SlowDownloads() { engine::Addressables::downloadFrames = 20; }
        ~SlowDownloads() { engine::Addressables::downloadFrames = before; }
    } slow;
    ListedLoader* loader = MakeLoader({"Track_A", "Track_B"}, {false, true});
    // Stepping singly stops at the first frame in which Track_A is in, while the slowed download
    // of Track_B is still under way.
    while (!SceneManager::GetSceneByName("Track_A").isLoaded()) {
        engine::Engine::Step(0.02f);
    }
    ASSERT_FALSE(SceneManager::GetSceneByName("Track_B").isLoaded());
    loader->OnDisableInit();
    engine::Engine::Run(5, 0.02f);
    EXPECT_FALSE(SceneManager::GetSceneByName("Track_A").isLoaded());
}

} // namespace
