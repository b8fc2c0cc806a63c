/*
 * Checks that pixels survive each way in and out of a texture: PNG encoding and loading, single
 * pixel access, and copying from the active render texture. The tests write known colours, pass
 * them through one of these paths and compare the bytes that come out. Bad input is covered too,
 * with the rule that it leaves existing pixels as they were. The active render texture is global
 * state, so it has to be set before ReadPixels is called.
 */
#include "RenderTestSupport.h"

#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::RenderTexture;
using engine::Texture2D;
using engine::TextureFormat;

// Every pixel different, so a flipped or shifted image cannot pass.
std::vector<Color32> Pattern(int width, int height) {
    // For the 5 by 3 image used here each channel fits in a byte: red reaches 160, green 100, blue
    // 14, and alpha falls to 215. Blue holds the pixel's index, row by row, which makes each pixel
    // unique.
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.emplace_back(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 50),
                                static_cast<std::uint8_t>(x + y * width),
                                static_cast<std::uint8_t>(255 - x * 10));
        }
    }
    return pixels;
}

class TextureTest : public rendertest::RenderTest {};

TEST_F(TextureTest, PngRoundTripKeepsSizeRowOrderAndAlpha) {
    Texture2D original(5, 3);
    ASSERT_TRUE(original.SetPixels32(Pattern(5, 3)));
    const std::vector<std::uint8_t> png = original.EncodeToPNG();
    // Stops the test here if the data is too short, since the checks below index into it.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png[0], 0x89);
    EXPECT_EQ(png[1], 'P');

    // Starts at a different size so that LoadImage has to resize the texture to 5 by 3.
    Texture2D loaded(2, 2);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 5);
    EXPECT_EQ(loaded.height(), 3);
    EXPECT_EQ(loaded.GetPixels32(), original.GetPixels32());
}

TEST_F(TextureTest, Rgb24WritesNoAlphaAndReadsOpaque) {
    Texture2D original(2, 2, TextureFormat::RGB24);
    // The alpha of 0.2 has nowhere to go in a format without alpha, so it must read as 255 both in
    // the original and after the round trip.
    original.Fill(Color(1.0f, 0.0f, 0.0f, 0.2f));
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(original.EncodeToPNG()));
    EXPECT_EQ(loaded.GetPixel32(1, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(original.GetPixel32(0, 0).a, 255);
}

TEST_F(TextureTest, BytesThatAreNoImageLeaveTheTextureAlone) {
    Texture2D texture(2, 2);
    texture.Fill(Color::green());
    // No bytes at all, a PNG signature with nothing after it, and plain text. The second case
    // shows that a correct start alone is not accepted as an image.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a},
        {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
    };
    for (const auto& bytes : cases) {
        EXPECT_FALSE(texture.LoadImage(bytes)) << bytes.size();
        EXPECT_EQ(texture.width(), 2);
        EXPECT_EQ(texture.GetPixel32(1, 1), Color32::FromColor(Color::green()));
    }
}

TEST_F(TextureTest, PixelAccessClampsReadsAndIgnoresWritesOutside) {
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, Color::red());
    // Reads clamp but writes do not. If this write were clamped it would turn (1, 1) blue, and the
    // next one would do the same to (0, 0).
    texture.SetPixel(5, 5, Color::blue());
    texture.SetPixel(-1, 0, Color::blue());
    EXPECT_EQ(texture.GetPixel(9, 9), Color::red());
    EXPECT_EQ(texture.GetPixel(0, 0), Color::clear());
    // A 2 by 2 texture needs four pixels, so an array of three is refused.
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(3)));
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
}

TEST_F(TextureTest, ReadPixelsCopiesTheActiveRenderTexture) {
    auto target = RenderTexture::Create(4, 4);
    target->pixels()[0] = Color32(1, 2, 3, 4);
    // Index 15 is the pixel (3, 3), as 3 + 3 * 4 = 15.
    target->pixels()[15] = Color32(9, 8, 7, 6);
    RenderTexture::SetActive(target.get());

    Texture2D copy(4, 4);
    copy.ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    EXPECT_EQ(copy.GetPixels32(), target->pixels());

    Texture2D corner(2, 2);
    // The source starts at (2, 2), so pixel (1, 1) of the copy comes from (3, 3) of the target.
    corner.ReadPixels(Rect(2, 2, 2, 2), 0, 0);
    EXPECT_EQ(corner.GetPixel32(1, 1), Color32(9, 8, 7, 6));
}

TEST_F(TextureTest, ReadPixelsOutsideTheTextureCopiesWhatFitsAndReportsIt) {
    auto target = RenderTexture::Create(4, 4);
    std::fill(target->pixels().begin(), target->pixels().end(), Color32(5, 5, 5, 5));
    RenderTexture::SetActive(target.get());
    // Must exist before ReadPixels runs in order to catch the error it logs.
    engine::LogCapture log;

    Texture2D small(2, 2);
    // Four by four pixels are placed from (1, 1) in a 2 by 2 texture, so just one of them fits.
    // The pixel at (0, 0) lies before the destination and keeps its default value.
    small.ReadPixels(Rect(0, 0, 4, 4), 1, 1);
    EXPECT_TRUE(log.Contains("ReadPixels", engine::LogLevel::Error));
    EXPECT_EQ(small.GetPixel32(1, 1), Color32(5, 5, 5, 5));
    EXPECT_EQ(small.GetPixel32(0, 0), Color32());
}

TEST_F(TextureTest, DestroyedRenderTextureStopsBeingActive) {
    auto target = RenderTexture::Create(2, 2);
    RenderTexture::SetActive(target.get());
    // The test still holds its own pointer to the texture, so it is the destroy call, not the last
    // release, that clears the active one.
    engine::Object::DestroyImmediate(target.get());
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

} // namespace
