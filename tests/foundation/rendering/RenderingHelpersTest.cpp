/*
 * Checks the rendering helpers: camera layer masks, baking a texture into a target, the blur
 * camera and the render features. Mask operations are compared bit by bit, while drawing is judged
 * from the commands the null backend records instead of from a picture. The volume tests render a
 * camera and then look at the static state of the pass. Features, quality level and layer names
 * are global, so the fixtures put them back around each test.
 */
#include "game/foundation/rendering/CustomRenderPassFeature.h"
#include "game/foundation/rendering/GlobalVolumeFeature.h"
#include "game/foundation/rendering/LayerHelper.h"
#include "game/foundation/rendering/TextureBaker.h"
#include "game/foundation/rendering/blurCamera.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Camera;
using engine::GameObject;
using engine::RenderCommand;
using Zentavo::Helper::LayerHelper;

class RenderingHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::RenderPipeline::ClearFeatures();
        engine::QualitySettings::Reset();
        // Names layer 9 so that the overloads taking a name and those taking a number can be
        // checked against the same bit.
        engine::LayerMask::SetLayerName(9, "Cars");
        // The camera is made after the engine reset, so it belongs to the fresh state.
        camera = GameObject::Create("cam")->AddComponent<Camera>();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::RenderPipeline::ClearFeatures();
        engine::QualitySettings::Reset();
        engine::LayerMask::ResetLayerNames();
    }

    static engine::NullRenderBackend& Backend() { return *engine::Graphics::nullBackend(); }

    Camera* camera = nullptr;
};

TEST_F(RenderingHelpersTest, LayerOperationsByNumberAndByName) {
    // Layer n is bit n of the mask: cars is 512 and other is 8, so both together are 520.
    constexpr int cars = 1 << 9;
    constexpr int other = 1 << 3;
    struct Case {
        const char* what;
        int before;
        std::function<void(Camera&)> operation;
        int after;
    };
    // Toggle without a third argument flips the bit; with one it sets the state, so true on a
    // shown layer changes nothing. The "all except" operations replace the whole mask: hiding
    // turns ~0 into 512, and showing turns 0 into ~512. Layer 31 is the sign bit of the int, so
    // its expected value is shifted as unsigned and then cast.
    const std::vector<Case> cases = {
        {"show", other, [](Camera& c) { LayerHelper::LayerCullingShow(c, "Cars"); }, other | cars},
        {"hide", other | cars, [](Camera& c) { LayerHelper::LayerCullingHide(c, 9); }, other},
        {"toggle on", other, [](Camera& c) { LayerHelper::LayerCullingToggle(c, "Cars"); }, other | cars},
        {"toggle off", cars, [](Camera& c) { LayerHelper::LayerCullingToggle(c, 9); }, 0},
        {"isOn shown", cars, [](Camera& c) { LayerHelper::LayerCullingToggle(c, 9, true); }, cars},
        {"isOn hidden", 0, [](Camera& c) { LayerHelper::LayerCullingToggle(c, "Cars", true); }, cars},
        {"isOff shown", cars | other, [](Camera& c) { LayerHelper::LayerCullingToggle(c, 9, false); }, other},
        {"isOff hidden", other, [](Camera& c) { LayerHelper::LayerCullingToggle(c, 9, false); }, other},
        {"hide all except", ~0, [](Camera& c) { LayerHelper::LayerCullingHideAllExcept(c, "Cars"); }, cars},
        {"show all except", 0, [](Camera& c) { LayerHelper::LayerCullingShowAllExcept(c, 9); }, ~cars},
        {"show all", other, [](Camera& c) { LayerHelper::LayerCullingShowAll(c); }, ~0},
        {"last layer", 0, [](Camera& c) { LayerHelper::LayerCullingShow(c, 31); },
         static_cast<int>(1u << 31)},
    };
    for (const Case& c : cases) {
        camera->cullingMask = c.before;
        c.operation(*camera);
        EXPECT_EQ(camera->cullingMask, c.after) << c.what;
    }
    camera->cullingMask = cars;
    EXPECT_TRUE(LayerHelper::LayerCullingIncludes(*camera, "Cars"));
    EXPECT_FALSE(LayerHelper::LayerCullingIncludes(*camera, 3));
}

TEST_F(RenderingHelpersTest, UnknownLayersLeaveTheMaskAlone) {
    // Covers a name that was never registered and the numbers -1 and 32, which lie just outside
    // the valid range of 0 to 31.
    const std::vector<std::function<void(Camera&)>> operations = {
        [](Camera& c) { LayerHelper::LayerCullingShow(c, "NoSuchLayer"); },
        [](Camera& c) { LayerHelper::LayerCullingHide(c, "NoSuchLayer"); },
        [](Camera& c) { LayerHelper::LayerCullingToggle(c, -1); },
        [](Camera& c) { LayerHelper::LayerCullingToggle(c, "NoSuchLayer", true); },
        [](Camera& c) { LayerHelper::LayerCullingHideAllExcept(c, "NoSuchLayer"); },
        [](Camera& c) { LayerHelper::LayerCullingShowAllExcept(c, 32); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        // A new capture for each operation, so that every one has to log its own error and cannot
        // pass on an earlier message.
        engine::LogCapture log;
        // The pattern has bits 0 to 3 and 8 to 11 set, so an operation that wrongly cleared or
        // filled the whole mask would show.
        camera->cullingMask = 0x0f0f;
        operations[i](*camera);
        EXPECT_EQ(camera->cullingMask, 0x0f0f) << i;
        EXPECT_TRUE(log.Contains("not a layer", engine::LogLevel::Error)) << i;
    }
    // With every bit set, any bit that was looked up would answer true, so false has to come from
    // rejecting the name.
    camera->cullingMask = ~0;
    EXPECT_FALSE(LayerHelper::LayerCullingIncludes(*camera, "NoSuchLayer"));
}

TEST_F(RenderingHelpersTest, BakeDrawsTheUnitSquareWithScaleAndOffsetIntoTheTarget) {
    auto target = engine::RenderTexture::Create(4, 4, 0, engine::TextureFormat::ARGB32, "Livery");
    auto decal = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false, "Decal");
    // A marker colour in every pixel makes it visible whether a bake cleared the target.
    std::fill(target->pixels().begin(), target->pixels().end(), engine::Color32(7, 7, 7, 7));

    // The last argument decides about clearing: with false the markers survive and no Clear is
    // recorded.
    Zentavo::Helper::TextureBaker::Bake({2.0f, 3.0f}, {0.25f, 0.5f}, *target, decal, false);
    EXPECT_EQ(target->pixels().front(), engine::Color32(7, 7, 7, 7));
    EXPECT_TRUE(Backend().CommandsOf(RenderCommand::Kind::Clear).empty());

    // Drops the commands of the first bake, so that the indexes 0 to 4 used below belong to the
    // second one.
    Backend().ClearHistory();
    Zentavo::Helper::TextureBaker::Bake({1.0f, 1.0f}, {0.0f, 0.0f}, *target, decal, true);
    EXPECT_EQ(target->pixels().front(), engine::Color32());

    std::vector<RenderCommand::Kind> kinds;
    for (const RenderCommand& command : Backend().commands()) {
        kinds.push_back(command.kind);
    }
    using Kind = RenderCommand::Kind;
    // The order matters: the target has to be bound before Clear and the draw, or they would hit
    // whatever was bound earlier, and the target is switched once more after the draw so that
    // later rendering does not go into the baked texture.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::SetPass, Kind::SetRenderTarget, Kind::Clear,
                                        Kind::DrawImmediate, Kind::SetRenderTarget}));
    const auto& commands = Backend().commands();
    EXPECT_EQ(commands[0].shader, "TextureBaker");
    EXPECT_EQ(commands[1].target, "Livery");
    EXPECT_EQ(commands[3].target, "Livery");
    EXPECT_EQ(commands[3].vertices,
              std::vector<engine::Vector3>(Zentavo::Helper::TextureBaker::points.begin(),
                                           Zentavo::Helper::TextureBaker::points.end()));
    EXPECT_EQ(commands[4].target, "");

    const auto material = Zentavo::Helper::TextureBaker::renderMaterial();
    EXPECT_EQ(material->GetTexture("_MainTex"), decal);
    // Scale sits in the first two components and offset in the last two. The values are those of
    // the second bake, so the 2, 3, 0.25 and 0.5 of the first have been replaced.
    EXPECT_EQ(material->GetVector("_MainTex_ST"), engine::Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    // The projection is global state, so Bake has to leave it at identity for whoever draws next.
    EXPECT_EQ(engine::GL::projection(), engine::Matrix4x4::identity());
}

TEST_F(RenderingHelpersTest, BlurCameraFollowsTheMainFieldOfViewAndDrawsEveryFrame) {
    camera->gameObject()->tag = "MainCamera";
    camera->fieldOfView = 45.0f;
    GameObject* blurObject = GameObject::Create("Blur");
    auto* blurCam = blurObject->AddComponent<Camera>();
    // The camera is switched off, yet one render in each frame is expected below.
    blurCam->SetEnabled(false);
    auto* blur = blurObject->AddComponent<blurCamera>();
    blur->targetTexture = engine::RenderTexture::Create(4, 4, 0, engine::TextureFormat::ARGB32, "BlurRT");

    engine::Engine::Run(2, 0.02f);
    EXPECT_FLOAT_EQ(blurCam->fieldOfView, 45.0f);
    EXPECT_EQ(blurCam->targetTexture(), blur->targetTexture);
    const auto renders = Backend().CommandsOf(RenderCommand::Kind::RenderCamera);
    // Two frames must give exactly two camera renders. The assert also guards the index 1 used
    // next.
    ASSERT_EQ(renders.size(), 2u);
    EXPECT_EQ(renders[1].target, "BlurRT");
}

// Adds a volume feature with three profiles to the base fixture. The feature holds plain pointers
// to the profiles, which is fine as long as the features are cleared in the inherited TearDown,
// before the fixture and its profiles are destroyed.
class GlobalVolumeTest : public RenderingHelpersTest {
protected:
    void SetUp() override {
        // The base set-up has to come first because it clears the features, and would remove one
        // added earlier.
        RenderingHelpersTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            profiles[i].name = "Profile" + std::to_string(i);
        }
        auto feature = std::make_unique<GlobalVolumeFeature>();
        feature->_qualityProfiles = {&profiles[0], &profiles[1], &profiles[2]};
        engine::RenderPipeline::AddFeature(std::move(feature));
    }

    static engine::Volume* Volume() { return GlobalVolumePass::qualityVol.get(); }

    engine::VolumeProfile profiles[3];
};

TEST_F(GlobalVolumeTest, VolumeTakesTheProfileOfTheQualityLevelAndKeepsItPastTheList) {
    // The quality level is the index into the profile list, so level 1 selects Profile1. The
    // volume is looked at only after a render, since that is when the pass works.
    engine::QualitySettings::SetQualityLevel(1);
    camera->Render();
    ASSERT_NE(Volume(), nullptr);
    EXPECT_TRUE(Volume()->isGlobal);
    EXPECT_EQ(Volume()->gameObject()->name, "[DefaultVolume]");
    EXPECT_EQ(Volume()->sharedProfile, &profiles[1]);

    engine::QualitySettings::SetQualityLevel(3);
    // Makes sure that the level really is 3 and was not clamped, as otherwise the next check would
    // not test an index past the three profiles.
    ASSERT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    camera->Render();
    // No profile exists at index 3, so the volume keeps the one from level 1.
    EXPECT_EQ(Volume()->sharedProfile, &profiles[1]);

    // Going back to a listed level shows that the volume still follows the setting after the level
    // it had no profile for.
    engine::QualitySettings::SetQualityLevel(0);
    camera->Render();
    EXPECT_EQ(Volume()->sharedProfile, &profiles[0]);
}

TEST_F(GlobalVolumeTest, HolderIsMadeOnceAndAgainAfterItWentAStrayOneIsCleared) {
    // An object with the holder's name that the pass did not make; it must be removed and not
    // adopted.
    GameObject* stray = GameObject::Create("[DefaultVolume]");
    const engine::WeakRef<GameObject> strayRef(stray);
    camera->Render();
    camera->Render();
    // Copies the reference after two renders, so it can be compared later with whatever the pass
    // holds then.
    const engine::WeakRef<GameObject> holder = GlobalVolumePass::volumeHolder;
    ASSERT_TRUE(holder);
    EXPECT_NE(holder.get(), stray);

    // One engine step passes before the stray is checked, so its removal need not happen during
    // the render itself.
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(strayRef);
    EXPECT_EQ(GlobalVolumePass::volumeHolder, holder);

    engine::Object::DestroyImmediate(holder.get());
    camera->Render();
    EXPECT_TRUE(GlobalVolumePass::volumeHolder);
    // The old reference is kept for this comparison: a new holder must have been made in place of
    // the destroyed one.
    EXPECT_NE(GlobalVolumePass::volumeHolder, holder);
}

TEST_F(RenderingHelpersTest, ShippedFeatureHasAProfilePerQualityLevel) {
    // The resources stay in place until the end of the test because the feature points to profiles
    // loaded from them.
    engine::ScopedResources shipped(std::string(ZENTAVO_SOURCE_CONTENT_DIR) + "/resources", true);
    const auto feature = GlobalVolumeFeature::FromContent();
    ASSERT_NE(feature, nullptr);
    // Levels index the list directly, so its length has to match the number of quality names.
    ASSERT_EQ(feature->_qualityProfiles.size(), engine::QualitySettings::names().size());
    for (const engine::VolumeProfile* profile : feature->_qualityProfiles) {
        ASSERT_NE(profile, nullptr);
        EXPECT_FALSE(profile->settings.empty()) << profile->name;
    }

    engine::QualitySettings::SetQualityLevel(1);
    // This test uses the base fixture, so the feature from the content is the only one in the
    // pipeline and alone decides the profile.
    engine::RenderPipeline::AddFeature(GlobalVolumeFeature::FromContent());
    camera->Render();
    ASSERT_NE(GlobalVolumePass::qualityVol.get(), nullptr);
    EXPECT_EQ(GlobalVolumePass::qualityVol->sharedProfile->name, "PostProcess_Medium");
    // The profiles belong to this test's registry.
    engine::RenderPipeline::ClearFeatures();
}

TEST_F(GlobalVolumeTest, CustomPassRunsAfterOpaquesAndChangesNothing) {
    auto& custom = engine::RenderPipeline::AddFeature(std::make_unique<CustomRenderPassFeature>());
    engine::CameraFrame frame;
    // Called directly on a local frame, so only the pass of this feature is queued there and not
    // that of the fixture's volume feature.
    custom.AddRenderPasses(frame, *camera);
    ASSERT_EQ(frame.queued().size(), 1u);
    EXPECT_EQ(frame.queued()[0]->renderPassEvent, engine::RenderPassEvent::AfterRenderingOpaques);
    camera->Render();
    // A real render with the pass in place still records exactly one camera render.
    EXPECT_EQ(Backend().CommandsOf(RenderCommand::Kind::RenderCamera).size(), 1u);
}

} // namespace
