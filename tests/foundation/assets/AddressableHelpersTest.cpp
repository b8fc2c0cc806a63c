/*
 * Runs the addressable helpers on registered prefabs and stepped frames to check the order of
 * their callbacks, how long their handles stay valid and which loads announce a download.
 * ReleaseInstance does not drop a load handle at once: it leaves that to the CoroutineHelper
 * runner, which does it a frame later. The fixture supplies that runner, and the last two tests
 * take it away to see who releases then. Callbacks write into locals of each test, which are
 * compared once the frames have run.
 */
#include "game/foundation/assets/AddressableInstantiateHelper.h"
#include "game/foundation/assets/AddressableLoadToMemoryHelper.h"
#include "game/foundation/assets/CoroutineHelper.h"

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Addressables;
using engine::AsyncOperationHandle;
using engine::AsyncOperationStatus;
using engine::GameObject;
using Zentavo::Helper::AddressableHelper;
using Zentavo::Helper::AddressableInstantiateHelper;
using Zentavo::Helper::AddressableLoadToMemoryHelper;
using Zentavo::Helper::AddressableLoadWrapper;
using Zentavo::Helper::CoroutineHelper;

using ObjectHandle = AsyncOperationHandle<GameObject>;

class AddressableHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Addressables::RegisterPrefab("Cars/Coupe",
                                     [](GameObject& root) { GameObject::Create("Body", root.transform()); });
        GameObject* global = GameObject::Create("GlobalManager");
        runner = global->AddComponent<CoroutineHelper>();
        runner->InitAwake();
        spot = GameObject::Create("Spot")->transform();
        // Off the origin, so an instance left at a default position would not match it.
        spot->SetPosition({4.0f, 0.0f, 2.0f});
        spot->SetRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    }
    void TearDown() override {
        // The hook is static and may hold a lambda that refers to locals of a finished test, so it
        // must not survive into the next one.
        AddressableLoadWrapper::OnRemoteOperation = nullptr;
        engine::Engine::Reset();
    }

    static void Frames(int count) { engine::Engine::Run(count, 0.02f); }

    CoroutineHelper* runner = nullptr;
    engine::Transform* spot = nullptr;
};

TEST_F(AddressableHelpersTest, OnlyLoadsThroughTheWrapperAnnounceDownloads) {
    // The mark works on the start of the key: Remote/Van and Remote/Track both count as remote
    // below, while Cars/Coupe does not.
    Addressables::MarkRemote("Remote/", 2048);
    Addressables::RegisterPrefab("Remote/Van", [](GameObject&) {});
    engine::SceneManager::RegisterScene("Remote/Track", [] {});
    std::vector<std::string> announced;
    AddressableLoadWrapper::OnRemoteOperation = [&](AsyncOperationHandle<> handle) {
        EXPECT_TRUE(AddressableLoadWrapper::IsOperationRemote(handle));
        announced.push_back(handle.key());
    };

    AddressableLoadWrapper::LoadAssetAsync<GameObject>("Cars/Coupe");
    AddressableLoadWrapper::LoadAssetAsync<GameObject>("Remote/Van");
    AddressableLoadWrapper::InstantiateAsync(engine::AssetReference("Remote/Van"), {}, {}, nullptr);
    AddressableLoadWrapper::LoadSceneAsync("Remote/Track", engine::LoadSceneMode::Additive, true, 100);
    // This one goes through AddressableHelper instead of the wrapper, so it adds nothing to the
    // list although its key is remote.
    AddressableHelper::InstantiateToPosition(engine::AssetReference("Remote/Van"), *spot, {});
    // Five requests leave three entries: the van loaded, the van instantiated and the track. No
    // frame has run yet, so the hook is called during the requests themselves.
    EXPECT_EQ(announced, (std::vector<std::string>{"Remote/Van", "Remote/Van", "Remote/Track"}));

    // With nobody listening the download still runs to the end.
    AddressableLoadWrapper::OnRemoteOperation = nullptr;
    // Drops what counts as downloaded, so that the next load of the van is remote again.
    Addressables::ClearDownloadCache();
    auto quiet = AddressableLoadWrapper::LoadAssetAsync<GameObject>("Remote/Van");
    EXPECT_TRUE(AddressableLoadWrapper::IsOperationRemote(quiet));
    Frames(10);
    EXPECT_EQ(quiet.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AddressableHelpersTest, LoadToMemoryCallsBackAndReleasesAFrameAfterTheAsk) {
    std::vector<AsyncOperationStatus> heard;
    AddressableLoadToMemoryHelper<GameObject> helper(
        engine::AssetReferenceGameObject("Cars/Coupe"),
        [&](ObjectHandle done) { heard.push_back(done.Status()); });
    Frames(3);
    ASSERT_EQ(heard, std::vector<AsyncOperationStatus>{AsyncOperationStatus::Succeeded});
    ASSERT_NE(helper.handle().Result(), nullptr);

    // The ask alone just queues the handle: it is still valid and one release is pending. The next
    // frame empties the queue and makes the handle invalid.
    helper.ReleaseInstance();
    EXPECT_TRUE(helper.handle().IsValid());
    EXPECT_EQ(runner->pendingReleases(), 1u);
    Frames(1);
    EXPECT_FALSE(helper.handle().IsValid());
    EXPECT_EQ(runner->pendingReleases(), 0u);

    // A second ask, now that the handle is gone, must be harmless and must not bring the callback
    // again.
    helper.ReleaseInstance();
    Frames(2);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AddressableHelpersTest, ReleaseBeforeTheLoadEndsMeansNoCallback) {
    int heard = 0;
    auto helper = std::make_unique<AddressableLoadToMemoryHelper<GameObject>>(
        engine::AssetReferenceGameObject("Cars/Coupe"), [&](ObjectHandle) { ++heard; });
    // A copy to look through once the helper is destroyed. It turns invalid with the release, so
    // copies share one validity.
    const ObjectHandle handle = helper->handle();
    helper->ReleaseInstance();
    // The helper goes while its release is still queued, so the runner has to finish the job
    // without it.
    helper.reset();
    Frames(5);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(handle.IsValid());
}

// The callback runs on failure too, so its code must look at the status before it uses the result.
TEST_F(AddressableHelpersTest, FailedLoadStillCallsBackWithTheFailure) {
    engine::LogCapture log;
    std::vector<AsyncOperationStatus> heard;
    AddressableLoadToMemoryHelper<GameObject> helper(
        engine::AssetReferenceGameObject("Cars/NoSuchCar"),
        [&](ObjectHandle done) { heard.push_back(done.Status()); });
    Frames(3);
    EXPECT_EQ(heard, std::vector<AsyncOperationStatus>{AsyncOperationStatus::Failed});
}

TEST_F(AddressableHelpersTest, InstantiateHelperPlacesOneInstanceAndGivesBothBack) {
    std::vector<std::string> trace;
    // The callbacks are passed in the reverse of their running order: the third argument receives
    // the finished instance, the fourth the loaded template before an instance is made from it.
    AddressableInstantiateHelper helper(
        engine::AssetReferenceGameObject("Cars/Coupe"), *spot,
        [&](ObjectHandle made) { trace.push_back("after:" + made.Result()->name); },
        [&](ObjectHandle loaded) { trace.push_back("before:" + loaded.Result()->name); });
    Frames(4);
    ASSERT_EQ(trace, (std::vector<std::string>{"before:Cars/Coupe", "after:Cars/Coupe(Clone)"}));
    GameObject* car = helper.handleInstantiation().Result();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform()->position(), spot->position());
    // The spot lends its position but does not become the parent, so moving it later does not
    // carry the car along.
    EXPECT_EQ(car->transform()->parent(), nullptr);

    // The raw pointer must not be used after the release; the weak reference can still be asked
    // whether the object lives.
    const engine::WeakRef<GameObject> instance(car);
    // The two handles end at different times. The instantiation handle is invalid straight away,
    // while the load handle and the object itself are checked a frame later.
    helper.ReleaseInstance();
    EXPECT_TRUE(helper.released());
    EXPECT_FALSE(helper.handleInstantiation().IsValid());
    EXPECT_TRUE(helper.handleLoad().IsValid());
    Frames(1);
    EXPECT_FALSE(instance);
    EXPECT_FALSE(helper.handleLoad().IsValid());

    helper.ReleaseInstance();
    Frames(2);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(AddressableHelpersTest, InstantiateHelperReleasedWhileLoadingMakesNothing) {
    int calls = 0;
    AddressableInstantiateHelper helper(
        engine::AssetReferenceGameObject("Cars/Coupe"), *spot, [&](ObjectHandle) { ++calls; },
        [&](ObjectHandle) { ++calls; });
    // Releasing during the load takes the same queued path, so the load handle lasts one more
    // frame. Neither callback runs afterwards, not even with a failure.
    helper.ReleaseInstance();
    EXPECT_TRUE(helper.handleLoad().IsValid());
    Frames(1);
    EXPECT_FALSE(helper.handleLoad().IsValid());
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GameObject::Find("Cars/Coupe(Clone)"), nullptr);
}

TEST_F(AddressableHelpersTest, DroppedInstantiateHelperIsNeverCalledBack) {
    int calls = 0;
    auto helper = std::make_unique<AddressableInstantiateHelper>(
        engine::AssetReferenceGameObject("Cars/Coupe"), *spot, [&](ObjectHandle) { ++calls; },
        [&](ObjectHandle) { ++calls; });
    // Destroyed without ReleaseInstance, so the destructor alone has to cut the callbacks off from
    // the load still running.
    helper.reset();
    Frames(5);
    EXPECT_EQ(calls, 0);
}

// A failed template does not end the chain at the first callback: the second is called as well,
// with a failed handle of its own. Both lambdas read the status and leave the result alone.
TEST_F(AddressableHelpersTest, FailedTemplateReachesBothCallbacksAsFailures) {
    engine::LogCapture log;
    std::vector<std::string> trace;
    AddressableInstantiateHelper helper(
        engine::AssetReferenceGameObject("Cars/NoSuchCar"), *spot,
        [&](ObjectHandle made) {
            trace.push_back(made.Status() == AsyncOperationStatus::Failed ? "after:failed" : "after");
        },
        [&](ObjectHandle loaded) {
            trace.push_back(loaded.Status() == AsyncOperationStatus::Failed ? "before:failed" : "before");
        });
    Frames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"before:failed", "after:failed"}));
}

TEST_F(AddressableHelpersTest, ARunnerThatGoesReleasesAtOnce) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*stop)(CoroutineHelper&);
    };
    const std::vector<Case> cases = {
        {"destroyed", [](CoroutineHelper& helper) { engine::Object::DestroyImmediate(helper.gameObject()); }},
        {"disabled", [](CoroutineHelper& helper) { helper.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        // The first round destroys the fixture's runner, so the second has to build another before
        // it can disable one.
        if (runner == nullptr || !runner->IsAlive()) {
            runner = GameObject::Create("GlobalManager")->AddComponent<CoroutineHelper>();
        }
        runner->SetEnabled(true);
        runner->InitAwake();
        AddressableLoadToMemoryHelper<GameObject> helper(engine::AssetReferenceGameObject("Cars/Coupe"),
                                                         [](ObjectHandle) {});
        Frames(3);
        helper.ReleaseInstance();
        // Shows that the release is still waiting. No frame runs between here and the next check,
        // so stopping the runner is what must carry it out.
        ASSERT_TRUE(helper.handle().IsValid()) << c.what;
        c.stop(*runner);
        EXPECT_FALSE(helper.handle().IsValid()) << c.what;
    }
}

TEST_F(AddressableHelpersTest, WithoutARunnerTheSharedOneReleases) {
    engine::Object::DestroyImmediate(runner->gameObject());
    // Here the runner is gone before the ask, not while a release waits. The release then still
    // takes one frame, instead of happening at once as in the test above.
    ASSERT_FALSE(CoroutineHelper::_instance);
    AddressableLoadToMemoryHelper<GameObject> helper(engine::AssetReferenceGameObject("Cars/Coupe"),
                                                     [](ObjectHandle) {});
    Frames(3);
    helper.ReleaseInstance();
    EXPECT_TRUE(helper.handle().IsValid());
    Frames(1);
    EXPECT_FALSE(helper.handle().IsValid());
}

} // namespace
