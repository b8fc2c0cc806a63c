/*
 * Keeps an image as one row-by-row array of 8-bit RGBA pixels whose length must match width times
 * height. Methods that change the array also raise the base class's version, while Apply is the
 * step that uploads the pixels and records which version went out. ReadPixels goes the other way
 * and has the backend copy from the active render target, or from the screen when there is none.
 * PNG and JPEG work is left to the codec.
 */
#include "engine/render/Texture2D.h"

#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The base constructor runs first and throws on a bad size, so a negative side does not reach the
// casts and become a huge pixel count.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, std::string textureName)
    : Texture(std::move(textureName), width, height, format),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)), hasMipChain(mipChain) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain,
                                             std::string textureName) {
    return std::make_shared<Texture2D>(width, height, format, mipChain, std::move(textureName));
}

int Texture2D::mipmapCount() const {
    if (!hasMipChain) {
        return 1;
    }
    int levels = 1;
    // Follows the longer side: 256x64 halves 8 times down to 1, which gives 9 levels.
    for (int side = std::max(width(), height()); side > 1; side /= 2) {
        ++levels;
    }
    return levels;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    Color32 pixel = pixels[static_cast<std::size_t>(Index(x, y))];
    // The array may hold another alpha for RGB24; it is replaced in the returned copy, not in the
    // array.
    if (format() == TextureFormat::RGB24) {
        pixel.a = 255;
    }
    return pixel;
}

Color Texture2D::GetPixel(int x, int y) const {
    return GetPixel32(x, y).ToColor();
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return;
    }
    pixels[static_cast<std::size_t>(Index(x, y))] = color;
    Touch();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    SetPixel32(x, y, Color32::FromColor(color));
}

bool Texture2D::SetPixels32(std::span<const Color32> values) {
    if (values.size() != pixels.size()) {
        return false;
    }
    std::copy(values.begin(), values.end(), pixels.begin());
    Touch();
    return true;
}

void Texture2D::Fill(Color color) {
    std::fill(pixels.begin(), pixels.end(), Color32::FromColor(color));
    Touch();
}

bool Texture2D::Reinitialize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // SetSize also raises the version, so no separate Touch is needed here.
    SetSize(width, height);
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32());
    return true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps) {
    (void)recalculateMipMaps;
    RenderBackend& backend = Graphics::backend();
    RenderTexture* active = RenderTexture::active();
    const int sourceWidth = active ? active->width() : backend.screenWidth();
    const int sourceHeight = active ? active->height() : backend.screenHeight();

    // Fractions round down, towards negative values too: an x of -0.5 becomes -1.
    PixelRect area{static_cast<int>(std::floor(source.x)), static_cast<int>(std::floor(source.y)),
                   static_cast<int>(std::floor(source.width)), static_cast<int>(std::floor(source.height))};
    // Cut the area to what both the source and this texture hold.
    const int left = std::max({area.x, 0, area.x - destX});
    const int bottom = std::max({area.y, 0, area.y - destY});
    // The last term is the source column where this texture runs out: with width 64, destX 50 and
    // area.x 10 it is 10 + 14 = 24.
    const int right = std::min({area.x + area.width, sourceWidth, area.x + (width() - destX)});
    const int top = std::min({area.y + area.height, sourceHeight, area.y + (height() - destY)});
    if (right - left != area.width || top - bottom != area.height) {
        Debug::LogError("Texture2D::ReadPixels: the area does not fit the source or the texture \"" + name +
                        "\"; only the part inside both is read");
    }
    if (right <= left || top <= bottom) {
        return;
    }
    // Whatever was cut from the left or bottom shifts the destination by the same amount. An area
    // starting at x = -5 with destX 0 is read from column 0 and lands at column 5.
    backend.ReadPixels(active, PixelRect{left, bottom, right - left, top - bottom}, *this,
                       destX + (left - area.x), destY + (bottom - area.y));
    Touch();
}

void Texture2D::Apply(bool updateMipmaps) {
    (void)updateMipmaps;
    // Recorded before the upload, so the backend already sees appliedVersion() equal to version();
    // the next change makes them differ again.
    applied = version();
    Graphics::backend().UploadTexture(*this);
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    return ImageCodec::EncodePng(pixels, width(), height(), format() == TextureFormat::RGB24 ? 3 : 4);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data) {
    // Decoded in full before anything is touched, which is what leaves the texture unchanged on
    // failure. The renderer gets the new pixels at the next Apply.
    std::optional<DecodedImage> image = ImageCodec::Decode(data);
    if (!image) {
        return false;
    }
    SetSize(image->width, image->height);
    pixels = std::move(image->pixels);
    Touch();
    return true;
}

} // namespace engine
