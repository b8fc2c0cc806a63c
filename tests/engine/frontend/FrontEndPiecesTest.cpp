/*
 * Calls five front-end helpers directly, covering frame-time percentiles, ribbon meshes, the saved
 * window size, the look read from JSON and the controller mapping. The ribbon test builds engine
 * objects, so it resets the engine before and after. The window test writes into a temporary
 * folder and deletes it. The look test also reads the shipped Look.json, so an edit to that file
 * can fail it.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/FrameTimes.h"
#include "engine/frontend/FrontEndLook.h"
#include "engine/frontend/RibbonMesh.h"
#include "engine/frontend/SdlInputMapping.h"
#include "engine/frontend/WindowMemory.h"
#include "engine/render/RibbonRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

TEST(FrameTimesTest, PercentilesByNearestRankOverTheNewestFrames) {
    FrameTimes times(100);
    // With no frames recorded there is nothing to rank, and the answer is 0.
    EXPECT_EQ(times.Percentile(50.0f), 0.0f);
    for (int i = 1; i <= 100; ++i) {
        times.Add(static_cast<float>(i));
    }
    // With the values 1 to 100 stored, each value equals its rank, so the 50th percentile is the
    // 50th smallest, exactly 50 with no averaging between neighbours.
    EXPECT_EQ(times.Percentile(50.0f), 50.0f);
    EXPECT_EQ(times.Percentile(95.0f), 95.0f);
    EXPECT_EQ(times.Percentile(99.0f), 99.0f);
    // Zero percent would be rank 0, which does not exist; the lowest rank is used instead, giving
    // 1.
    EXPECT_EQ(times.Percentile(0.0f), 1.0f);
    EXPECT_EQ(times.Percentile(100.0f), 100.0f);
    // The oldest frames make way: a hundred new slow ones replace them all.
    for (int i = 0; i < 100; ++i) {
        times.Add(1000.0f);
    }
    // After 200 additions the count stays at the capacity given to the constructor.
    EXPECT_EQ(times.count(), 100u);
    EXPECT_EQ(times.Percentile(1.0f), 1000.0f);
}

TEST(RibbonMeshTest, StripsAreAsWideAsAskedStripedAndCutToTheBends) {
    Engine::Reset();
    auto* ribbon = GameObject::Create("Road")->AddComponent<RibbonRenderer>();
    ribbon->points = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 20.0f}};
    ribbon->width = 8.0f;
    ribbon->lift = 0.05f;
    RibbonMesh mesh = RibbonMesh::Build(*ribbon);
    // Three points make two segments with four vertices each. The segments do not share the
    // vertices where they meet.
    ASSERT_EQ(mesh.main.vertices.size(), 8u);
    EXPECT_TRUE(mesh.stripes.vertices.empty());
    for (const MeshVertex& v : mesh.main.vertices) {
        EXPECT_NEAR(std::abs(v.position.x), 4.0f, 1e-4f);
        EXPECT_NEAR(v.position.y, 0.05f, 1e-6f);
    }

    // Offset to the right (+x when driving along +z) and striped in 5 m blocks: 4 blocks, 2 of each.
    ribbon->offset = 3.0f;
    ribbon->width = 1.0f;
    ribbon->stripeLength = 5.0f;
    mesh = RibbonMesh::Build(*ribbon);
    // The 20 m line gives four 5 m blocks that alternate between the two meshes. Two blocks of two
    // triangles make 2 x 6 = 12 indices in each.
    EXPECT_EQ(mesh.main.indices.size(), 12u);
    EXPECT_EQ(mesh.stripes.indices.size(), 12u);
    for (const MeshVertex& v : mesh.main.vertices) {
        // A 1 m strip centred on 3 has its edges at 2.5 and 3.5; the side of the centre a vertex
        // lies on picks the edge it must match.
        EXPECT_NEAR(v.position.x, v.position.x < 3.0f ? 2.5f : 3.5f, 1e-4f);
    }

    // A straight line never bends, so a kerb that only follows bends draws nothing; a right angle
    // draws the two segments that meet at it.
    ribbon->minTurnDegrees = 2.0f;
    EXPECT_TRUE(RibbonMesh::Build(*ribbon).main.vertices.empty());
    ribbon->points = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}, {20.0f, 0.0f, 10.0f}};
    ribbon->stripeLength = 0.0f;
    // The turn at the second point is 90 degrees and the one at the third is 0, so only the last
    // of three segments is left out: 2 x 6 = 12 indices. Stripe length 0 puts them all in the main
    // mesh.
    EXPECT_EQ(RibbonMesh::Build(*ribbon).main.indices.size(), 12u);

    // A single point has no segment, so the result is an empty mesh.
    ribbon->points.resize(1);
    EXPECT_TRUE(RibbonMesh::Build(*ribbon).main.vertices.empty());
    Engine::Reset();
}

TEST(WindowMemoryTest, SizesComeBackAndBadFilesAreNoSize) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zentavo-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(WindowMemory::Load(folder));
    WindowMemory memory;
    memory.width = 1600;
    memory.height = 900;
    memory.fullScreen = true;
    std::string error;
    // Nothing in the test creates the folder, so Save has to make it.
    ASSERT_TRUE(memory.Save(folder, &error)) << error;
    const std::optional<WindowMemory> loaded = WindowMemory::Load(folder);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 1600);
    EXPECT_EQ(loaded->height, 900);
    EXPECT_TRUE(loaded->fullScreen);
    std::filesystem::remove_all(folder);

    // In order: empty, cut off, not an object, no height, a width given as text, a width too small
    // and a height too large.
    for (const char* bad : {"", "{", "[]", R"({"width": 1600})", R"({"width": "1600", "height": 900})",
                            R"({"width": 10, "height": 900})", R"({"width": 1600, "height": 99999})"}) {
        EXPECT_FALSE(WindowMemory::FromJson(bad)) << bad;
    }
}

TEST(FrontEndLookTest, ABadFieldIsNamedAndKeepsItsBuiltInValue) {
    std::string error;
    const FrontEndLook look = FrontEndLook::FromJson(R"({"grass": "#102030", "asphalt": "tarmac",
        "canvas": {"referenceResolution": [1280, 720]}})",
                                                     &error);
    // The last two digits are blue, 0x30 = 48, so 48 / 255 is about 0.188. It is read although the
    // asphalt field beside it is bad.
    EXPECT_NEAR(look.grass.b, 0x30 / 255.0f, 1e-4f);
    EXPECT_EQ(look.asphalt.r, FrontEndLook{}.asphalt.r);
    EXPECT_EQ(look.canvas.referenceResolution.x, 1280.0f);
    EXPECT_NE(error.find("asphalt"), std::string::npos) << error;

    error.clear();
    FrontEndLook::FromJson("not json", &error);
    EXPECT_FALSE(error.empty());
    // The shipped look reads without a complaint.
    std::ifstream file(std::filesystem::path(ZENTAVO_SOURCE_CONTENT_DIR) / "frontend" / "Look.json");
    ASSERT_TRUE(file);
    const std::string shipped((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The string still holds the message from the failed parse above; clearing it means that only
    // the shipped file can fill it.
    error.clear();
    const FrontEndLook current = FrontEndLook::FromJson(shipped, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_GE(current.spriteColors.size(), 3u);
}

TEST(SdlControllerMapTest, SticksHaveADeadZoneAndStillReachFullTravel) {
    EXPECT_EQ(SdlControllerMap::AxisValue(0), 0.0f);
    EXPECT_EQ(SdlControllerMap::AxisValue(3000), 0.0f);
    EXPECT_FLOAT_EQ(SdlControllerMap::AxisValue(32767), 1.0f);
    // The negative side has one more step than the positive, and -32768 / 32767 would overshoot
    // -1, yet the result must be -1.
    EXPECT_FLOAT_EQ(SdlControllerMap::AxisValue(-32768), -1.0f);
    // Half travel may read below 0.5 because the range is stretched from the edge of the dead
    // zone, but not as low as 0.3.
    EXPECT_GT(SdlControllerMap::AxisValue(16384), 0.3f);
    EXPECT_STREQ(SdlControllerMap::ButtonControl(SDL_CONTROLLER_BUTTON_A), "buttonSouth");
    EXPECT_STREQ(SdlControllerMap::ButtonControl(SDL_CONTROLLER_BUTTON_B), "buttonEast");
    // The D-pad has no button name; its presses are read as a direction instead, with left as x =
    // -1.
    EXPECT_EQ(SdlControllerMap::ButtonControl(SDL_CONTROLLER_BUTTON_DPAD_UP), nullptr);
    EXPECT_EQ(SdlControllerMap::DpadDirection(SDL_CONTROLLER_BUTTON_DPAD_LEFT).x, -1.0f);
}

} // namespace
