/*
 * Checks how scenes are loaded, unloaded, activated and refused, and in which order their events
 * arrive. The fixture registers a builder per scene and records builder runs in built and scene
 * events in events, while LoadedNames reads the current scene list in order. LoadScene called
 * between frames takes effect at once; the async calls return an operation that advances as the
 * engine steps. Failures do not throw to the caller: they show in the operation and in the
 * captured log.
 */
#include "CoreTestSupport.h"

#include "engine/log/LogCapture.h"

#include <memory>
#include <stdexcept>

using namespace engine;
using coretest::CoreTest;
using coretest::Trace;

namespace {

// Registers scenes that each make one root object named after the scene, and records the events.
class SceneManagerTest : public CoreTest {
protected:
    // The builders and callbacks capture this and are kept in SceneManager's static state, so they
    // are usable just for as long as this fixture object exists.
    void SetUp() override {
        CoreTest::SetUp();
        for (const char* name : {"Menu", "Garage", "Race", "TrackA", "TrackB"}) {
            SceneManager::RegisterScene(name, [this, name](Scene scene) {
                built.push_back(std::string(name) + " in " + scene.name());
                // No scene is passed: the object must land in the scene being built, not in the
                // active one. TrackARoot depends on this, since Menu is still active while TrackA
                // is built.
                GameObject::Create(std::string(name) + "Root");
            });
        }
        SceneManager::sceneLoaded.Subscribe(this, [this](Scene scene, LoadSceneMode mode) {
            events.push_back("loaded " + scene.name() +
                             (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded.Subscribe(
            this, [this](Scene scene) { events.push_back("unloaded " + scene.name()); });
        SceneManager::activeSceneChanged.Subscribe(this, [this](Scene from, Scene to) {
            events.push_back("active " + from.name() + " -> " + to.name());
        });
    }

    // The persistent scene is not part of this list, so objects kept across loads add no name to
    // it.
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            names.push_back(SceneManager::GetSceneAt(i).name());
        }
        return names;
    }

    Trace built;
    Trace events;
};

} // namespace

TEST_F(SceneManagerTest, SingleLoadsReplaceAndAdditiveLoadsAdd) {
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("TrackA", LoadSceneMode::Additive);
    // A weak reference, since the Race load destroys this object and a raw pointer would dangle.
    const WeakRef<GameObject> menuRoot(GameObject::Find("MenuRoot"));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu", "TrackA"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(GameObject::Find("TrackARoot")->scene(), SceneManager::GetSceneByName("TrackA"));

    SceneManager::LoadScene("Race");

    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Race"}));
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(GameObject::Find("TrackARoot"), nullptr);
    EXPECT_EQ(built, (Trace{"Menu in Menu", "TrackA in TrackA", "Race in Race"}));
    // The first activation comes from a scene with an empty name. A single load unloads the old
    // scenes in list order, then switches the active scene, then reports the load; Menu's name can
    // still be read although it is already unloaded. The additive load changes no active scene.
    EXPECT_EQ(events,
              (Trace{"active  -> Menu", "loaded Menu single", "loaded TrackA additive", "unloaded Menu",
                     "unloaded TrackA", "active Menu -> Race", "loaded Race single"}));
}

TEST_F(SceneManagerTest, AsyncLoadsTakeTheSetFramesAndWaitForActivation) {
    struct Case {
        int framesPerLoad;
        int framesUntilHeld;
    };
    // Progress stays below 0.9 while loading and stops at 0.9 until activation is allowed. With 5
    // frames per load, 4 steps leave it under 0.9; 5 more steps reach the hold and show that it
    // lasts.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{5, 5}}) {
        SCOPED_TRACE(c.framesPerLoad);
        // Setup is repeated for each case and paired with the TearDown at the bottom. It does not
        // clear built and events, so a check on them here would see entries from earlier cases.
        SetUp();
        SceneManager::LoadScene("Menu");
        SceneManager::framesPerLoad = c.framesPerLoad;
        auto operation = SceneManager::LoadSceneAsync("Race");
        operation->allowSceneActivation = false;
        int completedCalls = 0;
        // Completion is reported after activation: the callback already sees Race as the active
        // scene and the operation as done.
        operation->AddCompleted([&](AsyncOperation& done) {
            ++completedCalls;
            EXPECT_TRUE(done.isDone());
            EXPECT_EQ(SceneManager::GetActiveScene().name(), "Race");
        });

        Engine::Run(c.framesUntilHeld - 1, 0.02f);
        EXPECT_LT(operation->progress(), 0.9f);
        Engine::Run(5, 0.02f);
        EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
        EXPECT_FALSE(operation->isDone());
        EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu"}));

        operation->allowSceneActivation = true;
        // Loading itself is finished, so one step is enough for the activation that is left.
        Engine::Step(0.02f);

        EXPECT_TRUE(operation->isDone());
        EXPECT_FALSE(operation->failed());
        EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
        EXPECT_EQ(completedCalls, 1);
        EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Race"}));
        int lateCalls = 0;
        operation->AddCompleted([&](AsyncOperation&) { ++lateCalls; });
        // On a finished operation the callback runs at once, inside AddCompleted, so a late
        // subscriber does not wait for a moment that has passed.
        EXPECT_EQ(lateCalls, 1);
        TearDown();
    }
}

TEST_F(SceneManagerTest, LoadsReadyTogetherGoByPriority) {
    SceneManager::LoadScene("Race");
    auto low = SceneManager::LoadSceneAsync("TrackA", LoadSceneMode::Additive);
    auto high = SceneManager::LoadSceneAsync("TrackB", LoadSceneMode::Additive);
    // Set after both requests were made and still honoured, so the order is settled later than the
    // request. TrackB overtakes TrackA although it was asked for second.
    high->priority = 100;

    Engine::Run(2, 0.02f);

    EXPECT_TRUE(low->isDone());
    EXPECT_TRUE(high->isDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Race", "TrackB", "TrackA"}));
}

TEST_F(SceneManagerTest, LoadSceneDuringAFrameWaitsForTheNextOne) {
    SceneManager::LoadScene("Menu");
    // This request comes from inside the Update phase, where swapping scenes at once would destroy
    // objects in the middle of a frame. It is held instead: Menu is still there after frame 1,
    // Garage after frame 2. The frame check keeps the hook from asking again in frame 2.
    const ScopedHook request(EnginePhase::Update, [] {
        if (Time::frameCount == 1) {
            SceneManager::LoadScene("Garage");
        }
    });

    Engine::Step(0.02f);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu"}));
    Engine::Step(0.02f);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Garage"}));
}

TEST_F(SceneManagerTest, UnloadRemovesTheSceneAndItsObjects) {
    SceneManager::LoadScene("Race");
    SceneManager::LoadScene("TrackA", LoadSceneMode::Additive);
    const WeakRef<GameObject> track(GameObject::Find("TrackARoot"));
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("TrackA"));
    // Drops the events of the two loads and of the activation, so that the unload alone is
    // compared.
    events.clear();

    auto unload = SceneManager::UnloadSceneAsync("TrackA");
    Engine::Run(2, 0.02f);

    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed());
    EXPECT_FALSE(track);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Race"}));
    // The active scene may not be one that is gone, so Race takes over before the unload is
    // reported.
    EXPECT_EQ(events, (Trace{"active TrackA -> Race", "unloaded TrackA"}));
}

TEST_F(SceneManagerTest, RefusedRequestsFailTheirOperationAndSayWhy) {
    LogCapture log;
    SceneManager::LoadScene("Race");
    struct Case {
        const char* label;
        std::shared_ptr<AsyncOperation> (*request)();
        const char* reason;
    };
    const Case cases[] = {
        {"no builder", [] { return SceneManager::LoadSceneAsync("Credits"); }, "no builder"},
        {"not loaded", [] { return SceneManager::UnloadSceneAsync("Garage"); }, "not loaded"},
        {"last scene", [] { return SceneManager::UnloadSceneAsync("Race"); }, "last loaded scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, a message left by an earlier case could satisfy the log check of a later
        // one.
        log.Clear();
        const auto operation = c.request();
        // A refusal is known at once: the operation comes back non-null, done and failed without a
        // single step.
        EXPECT_TRUE(operation->isDone());
        EXPECT_TRUE(operation->failed());
        EXPECT_NE(operation->error().find(c.reason), std::string::npos) << operation->error();
        EXPECT_TRUE(log.Contains(c.reason, LogLevel::Error));
    }
    // A single load normally unloads what is there. The refusal comes before that, so an unknown
    // name leaves Race in place.
    SceneManager::LoadScene("Credits");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Race"}));
}

namespace {

class LoadAwaiter : public MonoBehaviour {
public:
    // The local shared pointer keeps the operation in the coroutine frame, to be read after the
    // wait. A failed operation also ends the wait, so failed() is needed to tell the two outcomes
    // apart.
    Routine Load(std::string sceneName) {
        auto operation = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
        co_await operation;
        result = operation->failed() ? "failed" : "loaded";
    }
    std::string result;
};

} // namespace

TEST_F(SceneManagerTest, ARoutineAwaitingAMissingSceneResumes) {
    LogCapture log;
    SceneManager::LoadScene("Race");
    auto* host = GameObject::Create("Loader")->AddComponent<LoadAwaiter>();
    Object::DontDestroyOnLoad(host);
    host->StartCoroutine(host->Load("Credits"));

    // The operation has already failed when it is awaited. A wait that listened just for a future
    // completion would hang and leave result empty.
    Engine::Step(0.02f);

    EXPECT_EQ(host->result, "failed");
}

TEST_F(SceneManagerTest, ABuilderThatThrowsFailsItsLoad) {
    LogCapture log;
    SceneManager::LoadScene("Race");
    // Throws with one object already made, so the failure arrives halfway through the build. The
    // exception becomes the operation's error and a log entry, and must not escape from
    // Engine::Run.
    SceneManager::RegisterScene("Broken", [] {
        GameObject::Create("Half");
        throw std::runtime_error("missing track data");
    });

    auto operation = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    Engine::Run(2, 0.02f);

    EXPECT_TRUE(operation->failed());
    EXPECT_NE(operation->error().find("missing track data"), std::string::npos);
    EXPECT_TRUE(log.Contains("missing track data", LogLevel::Error));
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSingleLoads) {
    LogCapture log;
    SceneManager::LoadScene("Menu");
    GameObject* global = GameObject::Create("GlobalManager");
    GameObject* child = GameObject::Create("Child", global->transform());
    Object::DontDestroyOnLoad(global);
    // NotRoot has a parent, so the request below is refused with a warning; the object stays in
    // Menu and is destroyed by the next single load.
    GameObject* notRoot = GameObject::Create("NotRoot", GameObject::Create("Holder")->transform());
    Object::DontDestroyOnLoad(notRoot);
    const WeakRef<GameObject> notRootRef(notRoot);

    SceneManager::LoadScene("Race");
    SceneManager::LoadScene("Garage");

    EXPECT_TRUE(global->IsAlive());
    // The child was not marked itself; it follows its root into the persistent scene.
    EXPECT_EQ(child->scene(), SceneManager::PersistentScene());
    EXPECT_EQ(SceneManager::PersistentScene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Garage"}));
    EXPECT_FALSE(notRootRef);
    EXPECT_TRUE(log.Contains("only works for root objects", LogLevel::Warning));
    EXPECT_EQ(GameObject::Find("GlobalManager/Child"), child);
}

TEST_F(SceneManagerTest, CreatedScenesTakeNewObjectsOnceActive) {
    LogCapture log;
    SceneManager::LoadScene("Race");
    const Scene dummy = SceneManager::CreateScene("Dummy");
    // A name already in use gives an invalid Scene rather than a second scene of that name.
    EXPECT_FALSE(SceneManager::CreateScene("Dummy").IsValid());
    EXPECT_TRUE(SceneManager::SetActiveScene(dummy));
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::PersistentScene()));

    GameObject* made = GameObject::Create("Made");
    SceneManager::MoveGameObjectToScene(GameObject::Find("RaceRoot"), dummy);

    EXPECT_EQ(made->scene(), dummy);
    // The two roots are Made, created while this scene was active, and RaceRoot, moved in
    // afterwards. Race has none left.
    EXPECT_EQ(dummy.rootCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneByName("Race").rootCount(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), dummy);
}
