/*
 * Starts the track loader against a registry holding a chosen race and track, and judges the
 * result by two event counters. Start builds the objects, subscribes before it initialises the
 * loader, then runs ten frames, so a test can read the counters as soon as it returns. One test
 * follows a usable track from announcement to unloading; the other gives two unusable tracks and
 * expects one reported exception and no announcement. Counters and subscriptions are fixture
 * state, so a test that calls Start twice has to clear them in between.
 */
#include "race/RaceTestWorld.h"

#include "engine/core/SceneManager.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/track/TrackLoadSceneManager.h"

#include <string>

using namespace Zentavo;

namespace {

// A registry holding the active race, and a track loader started as the race driver starts it.
class TrackLoadSceneManagerTest : public RaceTestWorld {
protected:
    void Start(CarSystem::Race_SO* race, CarSystem::Track_SO* track) {
        holder = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
        holder->SetRaceSo(race);
        holder->SetTrackSo(track);
        registry = engine::GameObject::Create("Registry")
                       ->AddComponent<InGameSystem::ReferenceManager_RacingSystem>();
        registry->activeRaceVariablesHolder = holder;
        // Both handlers must be in place before InitAwake, or an event raised during
        // initialisation would go uncounted.
        subscriptions.push_back(
            Common::EventManager::OnAdditiveScenesLoaded.SubscribeScoped([this] { ++loaded; }));
        subscriptions.push_back(Common::EventManager::OnExceptionOccurred.SubscribeScoped(
            [this](const std::string&) { ++failures; }));
        loader =
            engine::GameObject::Create("Track Loader")->AddComponent<InGameSystem::TrackLoadSceneManager>();
        loader->InitAwake();
        Frames(10);
    }

    InGameSystem::ActiveRaceVariablesHolder_SO* holder = nullptr;
    InGameSystem::ReferenceManager_RacingSystem* registry = nullptr;
    InGameSystem::TrackLoadSceneManager* loader = nullptr;
    int loaded = 0;
    int failures = 0;
    // Declared last and so destroyed first, while the counters the handlers increment still exist.
    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(TrackLoadSceneManagerTest, TheRacesTrackComesInAsTheActiveSceneAndIsAnnouncedOnce) {
    CarSystem::Race_SO* race = Load<CarSystem::Race_SO>("Race_A_Drag_Series_0");
    Start(race, race->Track());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "DragScene");
    EXPECT_NE(registry->TrackConstants(), nullptr);
    const engine::GameObject* tram = nullptr;
    // The tram is expected to be inactive, so the walk has to reach inactive objects too.
    for (const engine::GameObject* object : engine::GameObject::AllObjects(true)) {
        tram = object->name == "Crossing Tram" ? object : tram;
    }
    ASSERT_NE(tram, nullptr);
    EXPECT_FALSE(tram->activeSelf()) << "no tram crosses a drag strip";

    loader->OnDisableInit();
    Frames(5);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("DragScene").isLoaded());
}

// A race that cannot get its track ends in the error path instead of starting on no track.
TEST_F(TrackLoadSceneManagerTest, ARaceWithoutAUsableTrackIsReportedAndNeverAnnounced) {
    auto* unknownScene = Load<CarSystem::Track_SO>("Track_DragStrip");
    // The loop changes this asset in place, so its scene name is kept here and put back at the
    // end.
    const Common::SceneNames kept = unknownScene->sceneName;
    struct Case {
        const char* what;
        CarSystem::Track_SO* track;
        Common::SceneNames scene;
    };
    for (const Case& c : {Case{"no track", nullptr, kept},
                          Case{"a scene without a track file", unknownScene, Common::SceneNames::Test2}}) {
        SCOPED_TRACE(c.what);
        // The expected totals are per case, so each case begins on a reset engine with both
        // counters at zero.
        engine::Engine::Reset();
        ClearHubs();
        subscriptions.clear();
        loaded = 0;
        failures = 0;
        unknownScene->sceneName = c.scene;
        Start(Load<CarSystem::Race_SO>("Race_A_Drag_Series_0"), c.track);
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(failures, 1);
    }
    unknownScene->sceneName = kept;
}

} // namespace
