// The small global managers: the cameras' UI-only restriction under covering views, and remote
// download failures turned into the game's exception event.

#include "ShellTestSupport.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/shell/ManagersEventManager.h"
#include "game/shell/managers/FullScreenUIController.h"
#include "game/shell/managers/OnlyUIViewController.h"
#include "game/shell/managers/RemoteOperationManager.h"

#include <string>
#include <vector>

namespace {

using Zentavo::Managers::EventManager;

// Bit 5 alone, which is 0x20.
constexpr int UIMask = 1 << 5;
// Bits 0 to 3. It shares no bit with UIMask, so a check can't mistake a restricted camera for an
// untouched one.
constexpr int WorldMask = 0x0F;

class SmallManagersTest : public shelltest::ShellTest {
protected:
    void TearDown() override {
        // The base TearDown doesn't empty this hub. Without this call, the listeners of one test's
        // manager could still be registered when the next test raises its events.
        EventManager::ClearAllListeners();
        ShellTest::TearDown();
    }

    // Both kinds of camera start with WorldMask; the tag is the only difference between them.
    static engine::Camera* MakeCamera(const std::string& name, bool isMain) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (isMain) {
            object->tag = "MainCamera";
        }
        auto* camera = object->AddComponent<engine::Camera>();
        camera->cullingMask = WorldMask;
        return camera;
    }
    // Puts the manager on an object of its own that survives scene loads, then runs its start
    // steps by hand, InitAwake before OnEnableInit. When this returns, the manager reacts to
    // events, so tests call it before they raise any.
    template <class T> static T* Manager() {
        auto* manager = engine::GameObject::Create("Managers")->AddComponent<T>();
        engine::Object::DontDestroyOnLoad(manager->gameObject());
        manager->InitAwake();
        manager->OnEnableInit();
        return manager;
    }
};

TEST_F(SmallManagersTest, FullScreenViewsRestrictTheMainCameraUntilTheLastCloses) {
    auto* controller = Manager<Zentavo::Managers::FullScreenUIController>();
    engine::Camera* camera = MakeCamera("Main", true);

    EventManager::FullscreenViewEnabled(true);
    EXPECT_EQ(camera->cullingMask, WorldMask) << "not before the end of the frame";
    // The restriction is applied during the step, not inside the event call, which is why the mask
    // was still WorldMask just before.
    engine::Engine::Step(shelltest::Frame);
    EXPECT_EQ(camera->cullingMask, UIMask);
    // The count of open views goes from 1 to 2 and back to 1 with the next call, so the step below
    // must leave the restriction in place.
    EventManager::FullscreenViewEnabled(true);
    EventManager::FullscreenViewEnabled(false);
    engine::Engine::Step(shelltest::Frame);
    EXPECT_EQ(camera->cullingMask, UIMask) << "one view is still open";
    EventManager::FullscreenViewEnabled(false);
    // Opening waits for a step, but closing the last view restores the mask inside the call; no
    // step comes between the event and this check.
    EXPECT_EQ(camera->cullingMask, WorldMask);
    // A close without an open changes nothing and leaves the count at zero.
    EventManager::FullscreenViewEnabled(false);
    EXPECT_EQ(controller->ViewCount(), 0);

    // A view open across a scene change restricts the new scene's camera.
    engine::SceneManager::RegisterScene("Next", [] { MakeCamera("Next Main", true); });
    // The view opens before the load, when the camera of the next scene doesn't exist yet. The
    // manager survives the load and carries the open count over to the new scene.
    EventManager::FullscreenViewEnabled(true);
    engine::SceneManager::LoadScene("Next");
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Next"; }, 10));
    // The wait ends as soon as the new scene is active; this further step leaves time for the
    // restriction to reach its camera.
    engine::Engine::Step(shelltest::Frame);
    EXPECT_EQ(engine::Camera::main()->cullingMask, UIMask);
    EventManager::FullscreenViewEnabled(false);
    EXPECT_EQ(engine::Camera::main()->cullingMask, WorldMask);
}

TEST_F(SmallManagersTest, OnlyUIViewsRestrictTheOtherCamerasAndGiveTheirMasksBack) {
    Manager<Zentavo::Managers::OnlyUIViewController>();
    engine::Camera* main = MakeCamera("Main", true);
    engine::Camera* garage = MakeCamera("Garage", false);
    // 0x30 is bits 4 and 5, unlike both WorldMask and UIMask. Getting exactly this value back at
    // the end shows that the camera's own mask was kept, not replaced by a common default.
    garage->cullingMask = 0x30;

    EventManager::OnlyUIViewEnabled(true);
    engine::Engine::Step(shelltest::Frame);
    // The main camera keeps its mask here, the reverse of the full-screen case, where the main
    // camera is the one restricted.
    EXPECT_EQ(main->cullingMask, WorldMask);
    EXPECT_EQ(garage->cullingMask, UIMask);
    EventManager::OnlyUIViewEnabled(false);
    EXPECT_EQ(garage->cullingMask, 0x30);
}

TEST_F(SmallManagersTest, OnlyARemoteDownloadFailureRaisesTheExceptionAndBothReachThePreviousHandler) {
    std::vector<bool> previous;
    // Installed before the manager is created, so that the manager finds it as the previous
    // handler and has something to pass failures on to.
    engine::Addressables::SetExceptionHandler(
        [&previous](const engine::AsyncOperationHandle<>&, const engine::AssetLoadException& exception) {
            previous.push_back(exception.remoteProvider);
        });
    Manager<Zentavo::Managers::RemoteOperationManager>();
    std::vector<std::string> raised;
    // The address of the local list serves as the subscriber key.
    Zentavo::Common::EventManager::OnExceptionOccurred.Subscribe(
        &raised, [&raised](const std::string& message) { raised.push_back(message); });

    engine::Addressables::LoadAssetAsync<Zentavo::Common::BoolVariable>("NoSuchVariable");
    // The previous handler hears both kinds of failure, so its list is the signal to wait for.
    // Waiting on raised would run into the frame limit here, since a local failure leaves it
    // empty.
    ASSERT_TRUE(StepUntil([&previous] { return !previous.empty(); }, 10));
    EXPECT_TRUE(raised.empty()) << "a local failure is not the remote provider's";

    engine::Addressables::MarkRemote("Remote", 1000);
    // With the network gone, the next load fails on the remote side and is recorded as true.
    engine::Addressables::SetNetworkAvailable(false);
    engine::Addressables::LoadAssetAsync<Zentavo::Common::BoolVariable>("RemoteVariable");
    ASSERT_TRUE(StepUntil([&previous] { return previous.size() == 2; }, 10));
    // The local failure came first and gave false, the remote one gave true; raised below holds
    // one message for the two failures.
    EXPECT_EQ(previous, (std::vector<bool>{false, true}));
    EXPECT_EQ(raised, std::vector<std::string>{"REMOTE PROVIDER EXCEPTION"});
}

} // namespace
