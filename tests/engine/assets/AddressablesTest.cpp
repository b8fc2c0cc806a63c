/*
 * Follows address loads, instances, downloads and scene loads frame by frame, using fixture files
 * stored beside this source and types declared here. Each test starts an operation, runs an exact
 * number of frames and then reads the handle, so it also fixes how long an operation may take.
 * Callbacks, releases and repeated releases are checked for their effect on the handle and on the
 * objects behind it. Engine::Reset before and after each test keeps registrations and cached
 * content apart.
 */
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Addressables;
using engine::AsyncOperationHandle;
using engine::AsyncOperationStatus;
using engine::DataAsset;
using engine::Engine;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

struct Flag : DataAsset {
    bool value = false;
    static void Describe(engine::reflect::Describer<Flag>& d) { d.Field("value", "v", &Flag::value); }
};

// Counts the engine calls a prefab's objects get.
struct Probe : engine::MonoBehaviour {
    // The counter is shared by all probes, as the template and its copies are separate objects and
    // a total is wanted. It outlives a test, so SetUp sets it back to 0.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

// A plain struct with no engine base, so it can be loaded only through a provider registered for
// it.
struct Sprite {
    std::string name;
};

class AddressablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Probe::awakes = 0;
        Addressables::RegisterPrefab("Car", [](GameObject& root) {
            root.AddComponent<Probe>();
            GameObject::Create("Wheel", root.transform());
        });
    }
    void TearDown() override { Engine::Reset(); }

    static void Frames(int count) { Engine::Run(count, 0.02f); }

    // Both members are built before SetUp and destroyed after TearDown, so the log and the
    // resource root cover the two resets as well.
    engine::LogCapture log;
    // The path comes from __FILE__, so the source folder has to be present when the tests run.
    engine::ScopedResources resources{(std::filesystem::path(__FILE__).parent_path() / "fixtures").string()};
};

TEST_F(AddressablesTest, DataAssetArrivesNextFrameAsTheSharedAsset) {
    AsyncOperationHandle<Flag> handle = Addressables::LoadAssetAsync<Flag>("Music");
    std::vector<Flag*> seen;
    handle.AddCompleted([&](AsyncOperationHandle<Flag> done) { seen.push_back(done.Result()); });
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.GetDownloadStatus().totalBytes, 0);

    // One frame is enough for local content. The checks above show that the load is not finished
    // within the call that starts it.
    Frames(1);
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle.PercentComplete(), 1.0f);
    EXPECT_EQ(handle.Result(), engine::Resources::Load<Flag>("Music"));
    EXPECT_EQ(seen, std::vector<Flag*>{handle.Result()});

    handle.AddCompleted([&](AsyncOperationHandle<Flag> done) { seen.push_back(done.Result()); });
    EXPECT_EQ(seen.size(), 2u) << "a callback added to a done operation runs at once";
    // Two more frames show that neither callback is run again.
    Frames(2);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AddressablesTest, FailuresStillCallBack) {
    // Each case starts its operation through a plain function pointer, so nothing is under way
    // before its turn in the loop comes. The untyped handle gives the different result types one
    // shape.
    struct Case {
        const char* what;
        AsyncOperationHandle<> (*start)();
    };
    const Case cases[] = {
        {"no content file",
         [] { return AsyncOperationHandle<>(Addressables::LoadAssetAsync<Flag>("Nothing")); }},
        {"no prefab", [] { return AsyncOperationHandle<>(Addressables::InstantiateAsync("Truck")); }},
        {"no provider for the type",
         [] { return AsyncOperationHandle<>(Addressables::LoadAssetAsync<Sprite>("Logo")); }},
        {"no scene", [] { return AsyncOperationHandle<>(Addressables::LoadSceneAsync("Nowhere")); }},
    };
    for (const Case& c : cases) {
        AsyncOperationHandle<> handle = c.start();
        int calls = 0;
        handle.AddCompleted([&](AsyncOperationHandle<> done) {
            ++calls;
            EXPECT_EQ(done.Status(), AsyncOperationStatus::Failed);
        });
        // Four frames leave time for every kind of load to fail and for a second callback to
        // appear, so calls must be exactly 1.
        Frames(4);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_TRUE(handle.IsDone()) << c.what;
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << c.what;
        EXPECT_FALSE(handle.OperationException().empty()) << c.what;
    }
}

TEST_F(AddressablesTest, RemoteContentReportsItsSizeUntilDownloaded) {
    // The mark works on the start of an address: "Mus" covers "Music" but not "Settings", which
    // therefore reports 0 bytes.
    Addressables::MarkRemote("Mus", 3000);
    auto local = Addressables::GetDownloadSizeAsync("Settings");
    auto size = Addressables::GetDownloadSizeAsync("Music");
    Frames(1);
    EXPECT_EQ(local.Result(), 0);
    EXPECT_EQ(size.Result(), 3000);

    auto first = Addressables::LoadAssetAsync<Flag>("Music");
    EXPECT_EQ(first.GetDownloadStatus().totalBytes, 3000);
    std::vector<float> progress;
    // The download alone takes downloadFrames frames, and the load is done on the one after.
    // Progress may stand still between two frames but must never fall, and it must be higher at
    // the end than at the start.
    for (int frame = 0; frame < Addressables::downloadFrames; ++frame) {
        Frames(1);
        EXPECT_FALSE(first.IsDone());
        progress.push_back(first.PercentComplete());
    }
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), progress.back());
    Frames(1);
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(first.GetDownloadStatus().isDone);

    EXPECT_EQ(Addressables::LoadAssetAsync<Flag>("Music").GetDownloadStatus().totalBytes, 0)
        << "now on the device";
    auto after = Addressables::GetDownloadSizeAsync("Music");
    Frames(1);
    EXPECT_EQ(after.Result(), 0);

    // The cache is cleared first, or "Music" would count as downloaded and being offline would not
    // matter.
    Addressables::ClearDownloadCache();
    Addressables::SetNetworkAvailable(false);
    auto offline = Addressables::LoadAssetAsync<Flag>("Music");
    Frames(2);
    EXPECT_EQ(offline.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, InstancesAreActiveCopiesAtAPoseUnderAParent) {
    GameObject* garage = GameObject::Create("Garage");
    garage->transform()->SetPositionAndRotation(Vector3(10, 0, 0), Quaternion::identity());
    auto first = Addressables::InstantiateAsync("Car", Vector3(12, 1, 0), Quaternion::Euler(0, 90, 0),
                                                garage->transform());
    // The second car has no pose or parent. It is there to be counted and to hold the template
    // until it is released.
    auto second = Addressables::InstantiateAsync("Car");
    Frames(1);

    GameObject* car = first.Result();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->activeInHierarchy());
    EXPECT_EQ(car->transform()->parent(), garage->transform());
    EXPECT_NEAR(car->transform()->position().x, 12.0f, 1e-4f);
    // The pose is given in world space: x = 12 under a garage at x = 10 leaves a local x of 2.
    EXPECT_NEAR(car->transform()->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(car->transform()->childCount(), 1);
    // Two cars give two calls; a template that woke would make it three.
    EXPECT_EQ(Probe::awakes, 2) << "instances wake; the inactive template does not";

    // Loading the prefab, unlike instantiating it, hands out the inactive template itself and not
    // a copy.
    auto prefab = Addressables::LoadAssetAsync<GameObject>("Car");
    Frames(1);
    GameObject* templateObject = prefab.Result();
    ASSERT_NE(templateObject, nullptr);
    EXPECT_FALSE(templateObject->activeSelf());
    const engine::WeakRef<GameObject> templateRef(templateObject);
    const engine::WeakRef<GameObject> carRef(car);

    EXPECT_TRUE(Addressables::ReleaseInstance(car));
    // The instance was let go by the call before, so this one reports false. Both calls come
    // before the frame that destroys the car, and the pointer is not used after it.
    EXPECT_FALSE(Addressables::ReleaseInstance(car));
    EXPECT_FALSE(first.IsValid());
    Frames(1);
    EXPECT_FALSE(carRef) << "a released instance is destroyed";
    // The first car's hold ended with ReleaseInstance, so the second car and the prefab load are
    // the last two. No frame is run before the check: the template goes with the release itself.
    // Releasing prefab again changes nothing.
    Addressables::Release(second);
    Addressables::Release(prefab);
    Addressables::Release(prefab);
    EXPECT_FALSE(templateRef) << "the template goes with the last operation holding it";
}

TEST_F(AddressablesTest, ReleaseBeforeCompletionCancels) {
    int calls = 0;
    auto handle = Addressables::InstantiateAsync("Car");
    handle.AddCompleted([&](AsyncOperationHandle<GameObject>) { ++calls; });
    // The release comes before any frame, so no car is built: the callback stays silent and no
    // probe wakes.
    Addressables::Release(handle);
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(Probe::awakes, 0);
}

struct Listener {
    int calls = 0;
    void OnLoaded(AsyncOperationHandle<Flag>) { ++calls; }
};

TEST_F(AddressablesTest, CallbacksAreRemovedByIdentity) {
    Listener listener;
    const auto callback = AsyncOperationHandle<Flag>::Callback::Bind(&listener, &Listener::OnLoaded);
    auto handle = Addressables::LoadAssetAsync<Flag>("Music");
    handle.AddCompleted(callback);
    // The same callback is added twice and removed once. Removal finds it by its object and method
    // and takes out a single entry, so 2 - 1 = 1 call is left.
    handle.AddCompleted(callback);
    handle.RemoveCompleted(callback);
    Frames(1);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(AddressablesTest, ProvidersServeOtherTypes) {
    // A provider answers for one type and reports an unknown key by returning null, which turns
    // that load into a failure.
    Addressables::RegisterProvider<Sprite>([](const std::string& key) {
        return key == "Logo" ? std::make_shared<Sprite>(Sprite{"logo"}) : nullptr;
    });
    auto logo = Addressables::LoadAssetAsync<Sprite>("Logo");
    auto missing = Addressables::LoadAssetAsync<Sprite>("Nope");
    Frames(1);
    ASSERT_NE(logo.Result(), nullptr);
    EXPECT_EQ(logo.Result()->name, "logo");
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, ScenesLoadByAddressWithHeldActivation) {
    engine::SceneManager::CreateScene("Menu");
    engine::SceneManager::RegisterScene("Track", [] { GameObject::Create("Start line"); });
    // The false holds back activation: the operation succeeds once loading is done, yet the scene
    // does not exist until Activate is called.
    auto held = Addressables::LoadSceneAsync("Track", engine::LoadSceneMode::Additive, false, 100);
    Frames(engine::SceneManager::framesPerLoad + 2);
    ASSERT_EQ(held.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(held.Result()->scene().IsValid()) << "held: not built yet";
    held.Result()->Activate();
    // Building the scene takes frames of its own, so it is read only after these two.
    Frames(2);
    EXPECT_TRUE(held.Result()->scene().isLoaded());

    // The scene handle is used up at once, while the unloading itself takes several frames. Its
    // outcome can therefore be read only from the returned operation.
    auto unload = Addressables::UnloadSceneAsync(held);
    EXPECT_FALSE(held.IsValid());
    Frames(engine::SceneManager::framesPerLoad + 1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed()) << unload->error();
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Track").IsValid());
}

} // namespace
