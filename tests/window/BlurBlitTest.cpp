// The window's blur blit on the graphics card, under a real display (xvfb-run in CI): the blur
// program builds, samples its source and writes a target of another size.

#include "engine/core/Engine.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/math/Rect.h"
#include "engine/modules/EngineModules.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace engine;

class BlurBlitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip leaves SetUp before the window exists, and the test body does not run. TearDown
        // still does, and resetting the null pointer there does nothing.
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display; run under xvfb-run";
        }
        EngineModules::Install();
        Engine::Reset();
        WindowSettings settings;
        settings.vsync = false;
        std::string error;
        window = WindowFrontEnd::Open(settings, &error);
        ASSERT_NE(window, nullptr) << error;
    }
    void TearDown() override {
        // The window goes before the engine state it was opened on is reset.
        window.reset();
        Engine::Reset();
    }

    // Reads one pixel back from the card. ReadPixels takes from the active target, so the texture
    // is made active first and the target is cleared afterwards.
    static Color Read(RenderTexture& texture, int x, int y) {
        Texture2D read(texture.width(), texture.height(), TextureFormat::RGBA32, false);
        Graphics::SetRenderTarget(&texture);
        read.ReadPixels(
            Rect(0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height())), 0, 0,
            false);
        Graphics::SetRenderTarget(nullptr);
        return read.GetPixel(x, y);
    }

    std::unique_ptr<WindowFrontEnd> window;
};

TEST_F(BlurBlitTest, AFlatPictureStaysFlatThroughTheBlur) {
    auto source = RenderTexture::Create(64, 64, 0, TextureFormat::ARGB32, "Flat");
    Graphics::SetRenderTarget(source.get());
    // Each sample of a flat picture has the same colour, so a blur whose weights add up to 1
    // returns it unchanged; any other sum would brighten or darken it.
    Graphics::backend().Clear(true, true, Color(0.2f, 0.6f, 0.4f, 1.0f));
    Graphics::SetRenderTarget(nullptr);
    auto blurred = RenderTexture::Create(32, 32, 0, TextureFormat::ARGB32, "Blurred");
    Material blur(Shader::Find("Hidden/Blur"));
    Shader::SetGlobalFloat("_offset", 2.5f);
    Graphics::Blit(*source, blurred.get(), blur);
    // The centre of the 32 by 32 target lies far from the edges.
    const Color middle = Read(*blurred, 16, 16);
    // An 8-bit channel moves in steps of 1/255, so 0.02 allows about five steps of rounding.
    EXPECT_NEAR(middle.r, 0.2f, 0.02f);
    EXPECT_NEAR(middle.g, 0.6f, 0.02f);
    EXPECT_NEAR(middle.b, 0.4f, 0.02f);
    EXPECT_EQ(RenderTexture::active(), nullptr) << "the active target is the same afterwards";
}

} // namespace
