/*
 * Builds sprites over an area of a texture, with Create turning bad input into a logged error and
 * nullptr.
 */
#include "engine/render/Sprite.h"

#include "engine/log/Debug.h"

namespace engine {

// The base is initialised before the members, so the texture's name is read before the pointer is
// moved away.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : Object(texture ? texture->name : std::string()), spriteTexture(std::move(texture)), area(rect),
      pivotValue(pivot), unitPixels(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (texture == nullptr) {
        Debug::LogError("Sprite::Create: no texture");
        return nullptr;
    }
    // The far edges may touch the texture's size: on a 64x64 texture an xMax of 64 passes.
    const bool inside = rect.xMin() >= 0.0f && rect.yMin() >= 0.0f &&
                        rect.xMax() <= static_cast<float>(texture->width()) &&
                        rect.yMax() <= static_cast<float>(texture->height());
    if (!inside) {
        Debug::LogError("Sprite::Create: the area is not inside the texture \"" + texture->name + "\"");
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

} // namespace engine
