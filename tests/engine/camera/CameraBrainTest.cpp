/*
 * Exercises the choice of the live camera, the blend to it and the view that the brain writes to
 * its own transform and lens. Tests make cameras, change a priority, state or override, and then
 * update the brain, since such a change shows only after an update. Most pass the time step by
 * hand, which makes blend positions exact; the last goes through the engine's frame loop. The log
 * kept by the base fixture shows which notifications came and in what order.
 */
#include "CameraRigTestSupport.h"

#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/Time.h"
#include "engine/modules/EngineModules.h"
#include "engine/render/Camera.h"

using engine::CameraBlendDefinition;
using engine::GameObject;
using engine::StateDrivenCamera;
using engine::Vector3;
using engine::VirtualCamera;

namespace {

class CameraBrainTest : public camtest::RigTest {};

TEST_F(CameraBrainTest, HighestPriorityWinsAndTheLatestEnabledBreaksTies) {
    VirtualCamera* low = Make("low", {1, 0, 0}, nullptr, 5);
    VirtualCamera* first = Make("first", {2, 0, 0}, nullptr, 20);
    VirtualCamera* second = Make("second", {3, 0, 0}, nullptr, 20);
    brain->UpdateBrain(0.02f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    EXPECT_EQ(brain->transform()->position(), Vector3(3, 0, 0));

    // Switching it off and on makes it the latest enabled of the two cameras with priority 20, so
    // it now wins the tie.
    first->SetEnabled(false);
    first->SetEnabled(true);
    brain->UpdateBrain(0.02f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);

    // An inactive object and a disabled component both take a camera out of the contest, which
    // leaves the one with priority 5.
    first->gameObject()->SetActive(false);
    second->SetEnabled(false);
    brain->UpdateBrain(0.02f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    // Three updates give three pairs, live before changed. The outgoing camera is still named when
    // it has been switched off, and "-" stands for none.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"live second<-", "changed second<-", "live first<second",
                                        "changed first<second", "live low<first", "changed low<first"}));
}

TEST_F(CameraBrainTest, BlendEasesFromTheOldViewAndSetsTheLens) {
    auto* lens = brain->gameObject()->AddComponent<engine::Camera>();
    VirtualCamera* from = Make("from", {0, 0, 0});
    from->lens.fieldOfView = 40.0f;
    brain->UpdateBrain(0.0f);
    // The blend is set after "from" went live under the fixture's cut, so it applies to the change
    // to "to".
    brain->defaultBlend = {CameraBlendDefinition::Style::Linear, 1.0f};
    VirtualCamera* to = Make("to", {10, 0, 0}, nullptr, 50);
    to->lens.fieldOfView = 60.0f;

    // Half of a one-second linear blend: x goes from 0 to 10 and stands at 5, the field of view
    // from 40 to 60 and stands at 50.
    brain->UpdateBrain(0.5f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(brain->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(lens->fieldOfView, 50.0f, 1e-4f);

    engine::Object::DestroyImmediate(from->gameObject());
    // The blend is now at 0.5 + 0.25 = 0.75, hence 7.5. The next quarter completes it, and the
    // position is then exact.
    brain->UpdateBrain(0.25f);
    EXPECT_NEAR(brain->transform()->position().x, 7.5f, 1e-3f)
        << "a vanished camera blends from its last view";
    brain->UpdateBrain(0.25f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->transform()->position(), Vector3(10, 0, 0));
}

TEST_F(CameraBrainTest, StateDrivenChildrenGoLiveThroughTheBrain) {
    auto* rig = Make<StateDrivenCamera>("rig");
    auto* animator = rig->gameObject()->AddComponent<engine::CameraStateAnimator>();
    VirtualCamera* spot0 = Make("spot0", {1, 0, 0}, rig->gameObject());
    VirtualCamera* spot1 = Make("spot1", {2, 0, 0}, rig->gameObject());
    rig->instructions = {{"0", spot0}, {"1", spot1}};
    EXPECT_EQ(rig->ChildCameras(), (std::vector<VirtualCamera*>{spot0, spot1}));

    animator->Play("1");
    brain->UpdateBrain(0.02f);
    EXPECT_EQ(brain->LiveCamera(), spot1);
    animator->CrossFade("0", 0.0f);
    brain->UpdateBrain(0.02f);
    animator->Play("no such state");
    brain->UpdateBrain(0.02f);
    EXPECT_EQ(brain->transform()->position(), Vector3(1, 0, 0)) << "an unknown state shows the first child";
    // The rig is announced once, since it stays the active camera while its children change. The
    // unknown state adds no entry because spot0, the first child, is already live.
    EXPECT_EQ(heard, (std::vector<std::string>{"live rig<-", "live spot1<-", "changed spot1<-",
                                               "live spot0<spot1", "changed spot0<spot1"}));
    // Both children share the rig's priority of 10 and were made after it, so they would win the
    // tie if they took part.
    EXPECT_EQ(brain->ActiveVirtualCamera(), rig) << "children under a rig never compete on their own";
}

TEST_F(CameraBrainTest, OverrideBeatsPrioritiesUntilReleased) {
    VirtualCamera* normal = Make("normal", {1, 0, 0}, nullptr, 100);
    VirtualCamera* shot = Make("shot", {2, 0, 0}, nullptr, 0);
    // Only the address is used, as the key under which the override is set and released.
    int owner = 0;
    brain->SetCameraOverride(&owner, shot, CameraBlendDefinition::Cut());
    brain->UpdateBrain(0.02f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), shot);
    brain->ReleaseCameraOverride(&owner);
    brain->UpdateBrain(0.02f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), normal);
}

TEST_F(CameraBrainTest, FrameLoopUpdatesLateBrainsButNotManualOnes) {
    engine::EngineModules::Install();
    Make("a", {4, 0, 0});
    brain->updateMethod = engine::CameraBrain::UpdateMethod::Manual;
    engine::Engine::Step(0.02f);
    // The step must pass a manual brain by, so no camera is active until ManualUpdate is called.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    brain->ManualUpdate();
    EXPECT_EQ(brain->transform()->position(), Vector3(4, 0, 0));

    brain->updateMethod = engine::CameraBrain::UpdateMethod::LateUpdate;
    Make("b", {5, 0, 0}, nullptr, 30);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(brain->transform()->position(), Vector3(5, 0, 0));
}

} // namespace
