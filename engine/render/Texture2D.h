#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Color32.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An image in memory that the game can read and write pixel by pixel, copy the active render target
// into (ReadPixels), and turn into PNG bytes and back. Row 0 is the bottom row, as the renderer
// sees it; PNG files keep the top row first, and the codec turns them around.
class Texture2D final : public Texture {
public:
    // Throws std::invalid_argument unless both sides are above 0. Pixels start transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
              std::string textureName = {});
    Texture2D(const Texture2D& other) = default;

    static std::shared_ptr<Texture2D> Create(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = true, std::string textureName = {});

    bool mipChain() const { return hasMipChain; }
    // 1 without a mip chain, else one level per halving down to 1x1.
    int mipmapCount() const;

    // Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);
    const std::vector<Color32>& GetPixels32() const { return pixels; }
    // False, and nothing changed, unless there is exactly one value per pixel.
    bool SetPixels32(std::span<const Color32> values);
    // Every pixel to one colour.
    void Fill(Color color);

    // A new size; the pixels start transparent black again. False (nothing changed) for a size not above 0.
    bool Reinitialize(int width, int height);

    // Copies the area `source` (in pixels) of the active render target (RenderTexture::active, or
    // the screen when none is) into this texture with its bottom-left corner at (destX, destY).
    // The part of the area that does not fit is left out, with an error.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    // Hands the pixels to the renderer.
    void Apply(bool updateMipmaps = true);
    std::uint64_t appliedVersion() const { return applied; }

    // The pixels as a PNG file (4 channels, 3 for RGB24).
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Replaces the size and pixels with a decoded PNG or JPEG image. False, and nothing changed,
    // when the bytes are no image the codec can read.
    bool LoadImage(std::span<const std::uint8_t> data);

private:
    int Index(int x, int y) const { return y * width() + x; }

    std::vector<Color32> pixels;
    bool hasMipChain = true;
    std::uint64_t applied = 0;
};

} // namespace engine
