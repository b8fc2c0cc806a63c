/*
 * Holds the size and version shared by textures, refusing sizes not above 0 and counting each size
 * change as a new version.
 */
#include "engine/render/Texture.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

void CheckSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a texture needs a size above 0, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
}

} // namespace

Texture::Texture(std::string textureName, int width, int height, TextureFormat format)
    : Object(std::move(textureName)), formatValue(format) {
    SetSize(width, height);
}

void Texture::SetSize(int width, int height) {
    // Checked before anything is assigned, so a throw leaves the old size and version in place.
    CheckSize(width, height);
    widthValue = width;
    heightValue = height;
    Touch();
}

} // namespace engine
