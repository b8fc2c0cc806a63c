/*
 * Builds render textures together with their pixel copy in memory.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

// The base is built first, so sides it refuses throw before any pixels are allocated. A 4 x 2
// texture holds 8 pixels.
RenderTexture::RenderTexture(int width, int height, int depth, TextureFormat format, std::string textureName)
    : Texture(std::move(textureName), width, height, format), depthBits(depth),
      memoryPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth, TextureFormat format,
                                                     std::string textureName) {
    return std::make_shared<RenderTexture>(width, height, depth, format, std::move(textureName));
}

} // namespace engine
