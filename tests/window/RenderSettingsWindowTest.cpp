// The render settings as the window draws them, under a real display (xvfb-run in CI): the fog
// fades the far scene into its colour, a lower render resolution still fills the screen, the hard
// shadows darken the ground under a shape, and a line renderer lies on the ground in its colour.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/modules/EngineModules.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace engine;

// Builds tiny scenes from plain coloured shapes, changes one render setting at a time and reads
// the result back from the pixels of the captured window. The fixture opens the window and places
// one camera, Shape adds the objects, and Shoot runs a single frame and returns it decoded. At and
// Near then compare a chosen spot with an expected colour, while the shadow test scans the whole
// picture. Spots are given as shares of the picture, so the tests do not depend on a particular
// window size.
constexpr float FrameSeconds = 1.0f / 60.0f;

class RenderSettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Leaves before the engine or the window is touched. TearDown still runs after the skip,
        // with a null window and an empty folder path.
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display; run under xvfb-run";
        }
        folder = std::filesystem::temp_directory_path() /
                 ("zentavo-render-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        EngineModules::Install();
        Engine::Reset();
        WindowSettings settings;
        settings.vsync = false;
        std::string error;
        window = WindowFrontEnd::Open(settings, &error);
        ASSERT_NE(window, nullptr) << error;
        // The size in pixels of the drawable area; the resolution test halves it and expects
        // captures to keep its full width.
        window->window().GetDrawableSize(width, height);
        GameObject* eye = GameObject::Create("Eye");
        eye->transform()->SetPosition({0.0f, 2.0f, 0.0f});
        camera = eye->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        // A dark blue that differs clearly from the red, green and grey of the tests, so a spot
        // that shows background is not mistaken for a shape.
        camera->backgroundColor = Color(0.1f, 0.1f, 0.4f, 1.0f);
    }

    void TearDown() override {
        window.reset();
        Engine::Reset();
        // With ZENTAVO_WINDOW_TEST_SHOTS naming a folder, the pictures are kept there to look at.
        if (const char* keep = std::getenv("ZENTAVO_WINDOW_TEST_SHOTS");
            keep != nullptr && std::filesystem::exists(folder)) {
            std::filesystem::create_directories(keep);
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                std::filesystem::copy_file(entry.path(),
                                           std::filesystem::path(keep) / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        // Comes last, since the copy above reads from this folder.
        std::filesystem::remove_all(folder);
    }

    // Every shape gets a material of its own, so setting one colour leaves the other shapes alone.
    // The tests compare captured pixels directly with the colour passed here.
    static MeshRenderer* Shape(const char* name, PrimitiveShape shape, Vector3 position, Vector3 size,
                               Color colour, const char* shader = "Unlit/Color") {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->shape = shape;
        renderer->size = size;
        auto material = std::make_shared<Material>(Shader::Find(shader));
        material->SetMainColor(colour);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // The frame as shown, decoded; rows count from the top.
    DecodedImage Shoot(const std::string& name) {
        const std::filesystem::path path = folder / name;
        // Requested before the step and Present, so that the very next frame is the one written. A
        // setting changed just before the call is therefore in force for the captured frame.
        window->CaptureNextFrame(path.string());
        window->PumpEvents();
        Engine::Step(FrameSeconds);
        window->Present(FrameSeconds);
        // Does not stop the test: the method must return an image, and a failed capture goes on as
        // an empty one that At and the pixel scan can handle.
        EXPECT_TRUE(window->captured()) << window->captureError();
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        return ImageCodec::Decode(bytes).value_or(DecodedImage{});
    }

    // The pixel at a share of the width and height, from the top left.
    Color32 At(const DecodedImage& image, float across, float down) const {
        // Without this an empty image would give std::clamp an upper bound of -1, below its lower
        // bound, which is undefined behaviour.
        if (image.pixels.empty()) {
            return {};
        }
        // In a picture 1000 pixels wide, 0.5 gives column 500, and 1.0 gives 1000, which is
        // clamped to the last column, 999.
        const int x =
            std::clamp(static_cast<int>(across * static_cast<float>(image.width)), 0, image.width - 1);
        const int y =
            std::clamp(static_cast<int>(down * static_cast<float>(image.height)), 0, image.height - 1);
        // Pixels are stored row by row, so the index is the row times the width plus the column.
        return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                            static_cast<std::size_t>(x)];
    }

    // Compares each channel separately and ignores alpha. A channel of 0.6 becomes 153, so a
    // tolerance of 12 accepts 141 to 165.
    static bool Near(Color32 pixel, Color colour, int tolerance) {
        const Color32 want = Color32::FromColor(colour);
        return std::abs(pixel.r - want.r) <= tolerance && std::abs(pixel.g - want.g) <= tolerance &&
               std::abs(pixel.b - want.b) <= tolerance;
    }

    std::filesystem::path folder;
    std::unique_ptr<WindowFrontEnd> window;
    Camera* camera = nullptr;
    int width = 0;
    int height = 0;
};

TEST_F(RenderSettingsWindowTest, FogFadesTheFarSceneIntoItsColourAndLeavesTheNearOne) {
    const Color red(0.9f, 0.1f, 0.1f, 1.0f);
    const Color fogColour(0.7f, 0.75f, 0.8f, 1.0f);
    // A wall far ahead fills the middle; a near block stands on the left.
    Shape("Far Wall", PrimitiveShape::Cube, {0.0f, 2.0f, 400.0f}, {300.0f, 120.0f, 1.0f}, red);
    Shape("Near Block", PrimitiveShape::Cube, {-3.0f, 2.0f, 10.0f}, {2.0f, 2.0f, 2.0f}, red);
    // The fog runs from 50 to 300. The wall's front face is at 399.5, beyond the end, and the
    // block's is at 9, well before the start.
    RenderSettings::SetFogLook(fogColour, 50.0f, 300.0f);

    RenderSettings::SetFog(false);
    const DecodedImage clear = Shoot("clear.png");
    // Shows that the wall really fills the middle in its own red, so the change in the next
    // picture can be put down to the fog.
    EXPECT_TRUE(Near(At(clear, 0.5f, 0.5f), red, 12));

    RenderSettings::SetFog(true);
    const DecodedImage foggy = Shoot("foggy.png");
    EXPECT_TRUE(Near(At(foggy, 0.5f, 0.5f), fogColour, 12)) << "the wall lies past the fog's end";
    // The near block, well before the fog's start, keeps its colour.
    EXPECT_TRUE(Near(At(foggy, 0.353f, 0.5f), red, 12));
    // The same spot without fog, to confirm that the block's red was there to be kept.
    EXPECT_TRUE(Near(At(clear, 0.353f, 0.5f), red, 12));
}

TEST_F(RenderSettingsWindowTest, ALowerRenderResolutionStillFillsTheScreen) {
    const Color green(0.1f, 0.8f, 0.2f, 1.0f);
    Shape("Near Block", PrimitiveShape::Cube, {-3.0f, 2.0f, 10.0f}, {2.0f, 2.0f, 2.0f}, green);
    RenderSettings::SetResolution(width / 2, height / 2, true);
    // Makes sure the lower scale took effect; at full scale the checks below would pass without
    // testing anything.
    ASSERT_FLOAT_EQ(RenderSettings::Current().renderScale(), 0.5f);
    const DecodedImage half = Shoot("half.png");
    // The capture keeps the window's width although the scene is rendered at half of it, so the
    // picture has been scaled up.
    ASSERT_EQ(half.width, width);
    // The block stands where it stands at full size, and the background reaches the far corner.
    EXPECT_TRUE(Near(At(half, 0.353f, 0.5f), green, 12));
    // Opposite corners are sampled to catch a picture that covers part of the window. Squeezed
    // into the left half, the block would also move from 0.353 to about 0.18 across.
    EXPECT_TRUE(Near(At(half, 0.98f, 0.98f), camera->backgroundColor, 12));
    EXPECT_TRUE(Near(At(half, 0.02f, 0.02f), camera->backgroundColor, 12));
}

TEST_F(RenderSettingsWindowTest, HardShadowsDarkenTheGroundUnderAShapeThatCastsOne) {
    camera->transform()->SetPosition({0.0f, 12.0f, -4.0f});
    // Pitched 70 degrees down from a height of 12, the view's centre meets the ground about 4.4
    // units ahead, near z = 0.4 and so close to the pillar's foot.
    camera->transform()->SetRotation(Quaternion::Euler(70.0f, 0.0f, 0.0f));
    const Color ground(0.6f, 0.6f, 0.6f, 1.0f);
    Shape("Ground", PrimitiveShape::Plane, {0.0f, 0.0f, 0.0f}, {200.0f, 1.0f, 200.0f}, ground);
    MeshRenderer* pillar = Shape("Pillar", PrimitiveShape::Cube, {0.0f, 3.0f, 0.0f}, {1.5f, 6.0f, 1.5f},
                                 Color(0.2f, 0.3f, 0.9f, 1.0f));
    auto darkest = [&](const DecodedImage& image) {
        // The highest possible sum, returned unchanged when no grey pixel is found. Ground at 0.6
        // gives 3 * 153 = 459.
        int least = 255 * 3;
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            const Color32 p = image.pixels[i];
            // Grey pixels only: the ground, lit or shaded.
            if (std::abs(p.r - p.g) < 6 && std::abs(p.g - p.b) < 6) {
                least = std::min(least, p.r + p.g + p.b);
            }
        }
        return least;
    };
    RenderSettings::SetLightShadows(LightShadows::Soft);
    // Serves as the baseline for both comparisons below.
    const int soft = darkest(Shoot("soft.png"));
    RenderSettings::SetLightShadows(LightShadows::Hard);
    const int hard = darkest(Shoot("hard.png"));
    // The margin of 90 is about 30 per channel: with a baseline of 459, the darkest ground must
    // fall below 369.
    EXPECT_LT(hard, soft - 90) << "the pillar's shadow lies on the ground";
    // Hard shadows stay on, so the pillar's own casting flag is the one thing that differs from
    // the previous picture.
    pillar->shadowCastingMode = ShadowCastingMode::Off;
    const int off = darkest(Shoot("off.png"));
    // The darkest ground must come back to within 10 of the baseline.
    EXPECT_GT(off, soft - 10);
}

TEST_F(RenderSettingsWindowTest, AFlatLineLiesOnTheGroundInItsColour) {
    camera->transform()->SetPosition({0.0f, 12.0f, -4.0f});
    camera->transform()->SetRotation(Quaternion::Euler(70.0f, 0.0f, 0.0f));
    Shape("Ground", PrimitiveShape::Plane, {0.0f, 0.0f, 0.0f}, {200.0f, 1.0f, 200.0f},
          Color(0.3f, 0.3f, 0.3f, 1.0f));
    auto* line = GameObject::Create("Guide")->AddComponent<LineRenderer>();
    line->alignment = LineAlignment::Flat;
    line->width = 1.5f;
    // Raised 0.05 above the plane so the two surfaces do not compete at equal depth. The strip
    // runs along x = 0, through the point the camera looks at.
    line->positions = {{0.0f, 0.05f, -10.0f}, {0.0f, 0.05f, 30.0f}};
    line->startColor = line->endColor = Color(0.2f, 0.9f, 1.0f, 1.0f);
    const DecodedImage shot = Shoot("line.png");
    EXPECT_TRUE(Near(At(shot, 0.5f, 0.5f), line->startColor, 12));
    // Well to the side of the strip the ground keeps its grey, so the line has not spread over the
    // whole picture.
    EXPECT_TRUE(Near(At(shot, 0.2f, 0.5f), Color(0.3f, 0.3f, 0.3f, 1.0f), 12));
    line->SetEnabled(false);
    // With the line off, the same centre spot shows ground, which proves the colour seen there
    // before came from the line.
    EXPECT_TRUE(Near(At(Shoot("no-line.png"), 0.5f, 0.5f), Color(0.3f, 0.3f, 0.3f, 1.0f), 12));
}

} // namespace
