#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace engine {

// How a texture's pixels are meant to be stored. Every texture keeps 8-bit RGBA pixels in memory;
// the format says which channels count (RGB24 has no alpha: reads give alpha 1, PNGs have 3 channels).
enum class TextureFormat { ARGB32, RGBA32, RGB24 };

// The base of images the renderer can sample or draw into: a size in pixels and a name.
// Textures are engine objects held through std::shared_ptr; Object::Destroy marks one dead, so a
// holder can tell with IsAlive() that it no longer exists.
class Texture : public Object {
public:
    ~Texture() override = default;

    int width() const { return widthValue; }
    int height() const { return heightValue; }
    TextureFormat format() const { return formatValue; }

    // Changes each time the pixels change, so a backend knows when to upload them again.
    std::uint64_t version() const { return versionValue; }

protected:
    // Throws std::invalid_argument unless both sides are above 0.
    Texture(std::string textureName, int width, int height, TextureFormat format);
    Texture(const Texture& other) = default;

    void SetSize(int width, int height);
    void Touch() { ++versionValue; }

private:
    int widthValue = 0;
    int heightValue = 0;
    TextureFormat formatValue = TextureFormat::RGBA32;
    std::uint64_t versionValue = 0;
};

} // namespace engine
