// The blurred background behind screens and popups, on the recording render backend.

#include "ShellUITestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ui/background/BlurryBackgroundView.h"
#include "game/shell/ui/background/BlurryBackgroundViewManager.h"
#include "game/shell/ui/background/CarPhotographer.h"

#include <vector>

using namespace Zentavo::UI;
using shelluitest::ShellUITest;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Sets up a main camera with two things to draw, one in the world and one on the UI layer, and a
// background image with its manager. The manager is not enabled here; each test does that itself,
// after any change to its values.
class BlurryBackgroundTest : public ShellUITest {
protected:
    void SetUp() override {
        ShellUITest::SetUp();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->AddComponent<engine::MeshRenderer>();
        engine::GameObject* label = engine::GameObject::Create("Label");
        // Layer 5 matches the bit 1 << 5 checked below. This object is here to be left out of the
        // picture.
        label->layer = 5;
        label->AddComponent<engine::MeshRenderer>();

        engine::GameObject* background = Node("Background", canvas);
        image = background->AddComponent<engine::Image>();
        manager = background->AddComponent<BlurryBackgroundViewManager>();
        // The image that shows the finished picture; it sits on the same object as the manager.
        manager->uiImage = image;
    }
    void TearDown() override {
        Zentavo::Common::EventManager::ClearAllListeners();
        ShellUITest::TearDown();
    }

    static engine::NullRenderBackend& Backend() { return *engine::Graphics::nullBackend(); }
    static std::vector<engine::RenderCommand> Blits() {
        return Backend().CommandsOf(engine::RenderCommand::Kind::Blit);
    }
    static std::size_t CameraPasses() {
        return Backend().CommandsOf(engine::RenderCommand::Kind::RenderCamera).size();
    }

    engine::Camera* camera = nullptr;
    engine::Image* image = nullptr;
    BlurryBackgroundViewManager* manager = nullptr;
};

TEST_F(BlurryBackgroundTest, BlurPassesWidenFromOneAndAHalf) {
    struct Case {
        int passes;
        std::vector<float> offsets;
    };
    // The first pass uses 1.5, and each later pass i uses i + 0.5, counting from 0. Four passes
    // therefore give 1.5, 1.5, 2.5 and 3.5, and two passes stop after the second 1.5.
    for (const Case& c : {Case{2, {1.5f, 1.5f}}, Case{4, {1.5f, 1.5f, 2.5f, 3.5f}}}) {
        SCOPED_TRACE(c.passes);
        manager->blurPasses = c.passes;
        manager->OnEnableInit();
        // Cleared after enabling, so that only the commands of the snapshot itself are examined.
        Backend().ClearHistory();
        const auto picture = manager->TakeSnapshot();
        ASSERT_NE(picture, nullptr);
        // The screen is 1280 by 720 here, and the picture is smaller by the factor downSample on
        // both sides.
        EXPECT_EQ(picture->width(), 1280 / manager->downSample);
        EXPECT_EQ(picture->height(), 720 / manager->downSample);

        std::vector<float> offsets;
        std::string lastWritten;
        for (const auto& blit : Blits()) {
            // at() throws if a pass was drawn without its offset set, so a missing value can't
            // pass as 0.
            offsets.push_back(blit.globalFloats.at("_offset"));
            EXPECT_EQ(blit.shader, "Hidden/Blur");
            // A pass must not read the texture it is writing to, so source and target have to
            // differ each time.
            EXPECT_NE(blit.source, blit.target);
            lastWritten = blit.target;
        }
        EXPECT_EQ(offsets, c.offsets);
        // The scene pass draws everything but the UI layer into the full-size texture.
        const auto passes = Backend().CommandsOf(engine::RenderCommand::Kind::RenderCamera);
        ASSERT_EQ(passes.size(), 1u);
        EXPECT_EQ(passes[0].target, "Blur Scene");
        EXPECT_EQ(passes[0].cullingMask & (1 << 5), 0);
        // Car is the only object drawn: Label has a renderer too, but its layer is masked out.
        ASSERT_EQ(passes[0].objects.size(), 1u);
        EXPECT_EQ(passes[0].objects[0].name, "Car");
        // -1 has every bit set, so the UI layer that was removed for the scene pass is back.
        EXPECT_EQ(camera->cullingMask, -1) << "the camera's mask is put back";
        // The picture must be read from the target of the last pass. Reading any other texture
        // would give a result that is one pass short.
        EXPECT_EQ(Backend().CommandsOf(engine::RenderCommand::Kind::ReadPixels).back().target, lastWritten);
        // Disabled again, so that the next case enables the manager afresh with its own number of
        // passes.
        manager->OnDisableInit();
    }
}

TEST_F(BlurryBackgroundTest, ARequestDuringLoadingWaitsForTheSceneAndRequestsAreCounted) {
    // The manager is enabled before the views, so that it is listening when the first one makes
    // its request.
    manager->OnEnableInit();
    BlurryBackgroundView first;
    BlurryBackgroundView second;
    first.OnEnableInit();
    engine::Engine::Step(Frame);
    EXPECT_EQ(CameraPasses(), 0u) << "the scene is still loading";
    EXPECT_EQ(manager->Picture(), nullptr);

    // The request made during loading is still counted; the second view joins it before the next
    // step, so one step serves both.
    Zentavo::Common::EventManager::SceneReadyToPlay();
    second.OnEnableInit();
    engine::Engine::Step(Frame);
    EXPECT_EQ(CameraPasses(), 1u) << "two covering views share one picture";
    ASSERT_NE(manager->Picture(), nullptr);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite()->texture(), manager->Picture());

    first.OnDisableInit();
    // The count went from 2 to 1, so the picture stays for the view that is left.
    EXPECT_TRUE(image->enabled());
    // Holds on to the texture so that its state can still be asked after the manager has let go of
    // it.
    const auto picture = manager->Picture();
    second.OnDisableInit();
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(manager->Picture(), nullptr);
    EXPECT_FALSE(image->HasSprite());
    // The manager drops the picture inside the call above, but the texture is only gone after a
    // step.
    engine::Engine::Step(Frame);
    EXPECT_FALSE(picture->IsAlive()) << "the old picture is freed";

    // A release with nothing asked for leaves the count at zero.
    second.OnDisableInit();
    // Surplus releases must not push the count below zero; at -1, the next request would only
    // bring it back to 0 and no background would appear.
    EventManager::BlurrViewEnabled(false);
    EXPECT_EQ(manager->BackgroundRequestCount(), 0);
}

TEST_F(BlurryBackgroundTest, ARefreshRedrawsFromTheGivenViewOnlyWhileTheBackgroundIsWanted) {
    manager->OnEnableInit();
    Zentavo::Common::EventManager::SceneReadyToPlay();
    // No view has asked for a background yet, so this refresh must not draw.
    EventManager::RefreshBlur(40.0f, {1.0f, 2.0f, 3.0f}, engine::Quaternion::identity());
    engine::Engine::Step(Frame);
    EXPECT_EQ(CameraPasses(), 0u);

    EventManager::BlurrViewEnabled(true);
    engine::Engine::Step(Frame);
    EventManager::RefreshBlur(40.0f, {1.0f, 2.0f, 3.0f}, engine::Quaternion::identity());
    engine::Engine::Step(Frame);
    const auto passes = Backend().CommandsOf(engine::RenderCommand::Kind::RenderCamera);
    // The history isn't cleared in this test: the first pass belongs to the request, the second to
    // the refresh made while it was open.
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[1].position, (engine::Vector3{1.0f, 2.0f, 3.0f}));
    // The field of view given to the refresh is still set on the camera after the picture is
    // taken.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

// Uses no fixture, so it resets the engine itself, both before it starts and after it ends.
TEST(CarPhotographerTest, WithoutACarNothingHappensAndDisablingFreesThePicture) {
    engine::Engine::Reset();
    CarPhotographer photographer;
    photographer.InitTexture(64, 32);
    ASSERT_NE(photographer.Sprite(), nullptr);
    // Kept so that the test can tell later whether the texture was left alone and, in the end,
    // freed.
    const auto texture = photographer.Texture();
    engine::Camera* camera = engine::GameObject::Create("Photo")->AddComponent<engine::Camera>();
    // Without a car the call must return early and keep the existing texture, not replace or clear
    // it.
    photographer.TakeSnapshotOfCar(nullptr, *camera, nullptr);
    EXPECT_EQ(photographer.Texture(), texture);
    photographer.OnDisableInit();
    EXPECT_EQ(photographer.Sprite(), nullptr);
    EXPECT_EQ(photographer.Texture(), nullptr);
    // The photographer lets go of the texture at once, but it takes a step until it is destroyed.
    engine::Engine::Step(Frame);
    EXPECT_FALSE(texture->IsAlive());
    engine::Engine::Reset();
}

} // namespace
