// The scene's render settings: every change reaches the backend in force, a backend put in later
// hears the settings already made, and the frame loop's reset brings the defaults back; a camera's
// culling switch travels with its drawing; line renderers give their points in world space.

#include "RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"

#include <memory>

namespace {

using namespace engine;

// Adds nothing to the shared fixture; the name of its own gives these tests a separate suite.
class RenderSettingsTest : public rendertest::RenderTest {};

TEST_F(RenderSettingsTest, ChangesReachTheBackendAndTheResetBringsTheDefaultsBack) {
    // The screen size is fixed at 2000 by 1000 so the render scale can be worked out: asking for
    // 1000 by 500 below gives 0.5.
    Graphics::SetBackend(std::make_unique<NullRenderBackend>(2000, 1000));
    EXPECT_FLOAT_EQ(RenderSettings::Current().renderScale(), 1.0f) << "never asked: the screen's own";
    ASSERT_EQ(Backend().CommandsOf(RenderCommand::Kind::RenderSettings).size(), 1u) << "heard when put in";
    // Drops the command sent when the backend was put in, so the later count covers only the
    // changes made by the test.
    Backend().ClearHistory();
    RenderSettings::SetResolution(1000, 500, true);
    RenderSettings::SetFog(true);
    // Low is set first so that a keyword exists to be replaced; going to High must then take
    // MATERIAL_QUALITY_LOW away.
    RenderSettings::SetMaterialQuality(MaterialQuality::Low);
    RenderSettings::SetMaterialQuality(MaterialQuality::High);
    RenderSettings::EnableKeyword("WET_ROADS");
    RenderSettings::SetLightShadows(LightShadows::Hard);
    // This refers to settings held by the present backend, so it is read only before SetBackend
    // replaces that backend.
    const RenderSettings& heard = Backend().renderSettings();
    EXPECT_FLOAT_EQ(heard.renderScale(), 0.5f);
    EXPECT_TRUE(heard.fog);
    EXPECT_EQ(heard.materialQuality(), MaterialQuality::High);
    EXPECT_FALSE(heard.IsKeywordEnabled("MATERIAL_QUALITY_LOW")) << "one quality keyword at a time";
    EXPECT_TRUE(heard.IsKeywordEnabled("WET_ROADS"));
    EXPECT_EQ(heard.lightShadows, LightShadows::Hard);
    // One command for each of the six calls above, the two quality changes included; changes are
    // not gathered into one.
    EXPECT_EQ(Backend().CommandsOf(RenderCommand::Kind::RenderSettings).size(), 6u);

    // A bigger screen than asked for is drawn at full size, never beyond.
    RenderSettings::SetResolution(4000, 2000, false);
    // 4000 / 2000 would give a scale of 2, which is held at 1.
    EXPECT_FLOAT_EQ(RenderSettings::Current().renderScale(), 1.0f);

    // Passing null does not leave the engine without a backend: Backend() can be used straight
    // away and already holds the settings.
    Graphics::SetBackend(nullptr);
    EXPECT_EQ(Backend().renderSettings().lightShadows, LightShadows::Hard)
        << "a new backend hears them at once";
    Engine::Reset();
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_TRUE(RenderSettings::Current().keywords.empty());
    EXPECT_EQ(RenderSettings::Current().lightShadows, LightShadows::Soft);
}

TEST_F(RenderSettingsTest, ACamerasCullingSwitchTravelsWithItsDrawing) {
    auto* camera = GameObject::Create("Eye")->AddComponent<Camera>();
    // The switch is set before Render because the recorded command carries the value in force when
    // the camera draws.
    camera->useOcclusionCulling = false;
    camera->Render();
    const auto drawn = Backend().CommandsOf(RenderCommand::Kind::RenderCamera);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].occlusionCulling);
}

TEST_F(RenderSettingsTest, LinePointsComeInWorldSpaceAndALoopCloses) {
    GameObject* holder = GameObject::Create("Line");
    holder->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    auto* line = holder->AddComponent<LineRenderer>();
    line->positions = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}};
    // With world space on, the holder's position of x = 10 is not added to the points.
    EXPECT_EQ(line->WorldPoints().front(), Vector3(0.0f, 0.0f, 0.0f)) << "world positions as they are";
    line->useWorldSpace = false;
    line->loop = true;
    // In local space the holder's offset applies, so (5, 0, 5) becomes (15, 0, 5). The loop
    // repeats the first point at the end, turning three points into four.
    const std::vector<Vector3> points = line->WorldPoints();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2], Vector3(15.0f, 0.0f, 5.0f));
    EXPECT_EQ(points.back(), points.front());
    // Growing from three points to five fills the new places with the last point, so the line
    // gains no stray segment to the origin.
    line->SetPositionCount(5);
    EXPECT_EQ(line->positions.back(), Vector3(5.0f, 0.0f, 5.0f));
    EXPECT_EQ(LineRenderer::ActiveLines().size(), 1u);
    // A disabled line leaves the active list although its object still exists.
    line->SetEnabled(false);
    EXPECT_TRUE(LineRenderer::ActiveLines().empty());
}

} // namespace
