#pragma once

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace engine {

// A picture for the interface: an area of a texture with a pivot. The pivot is normalised over the
// area, (0, 0) its bottom-left corner and (0.5, 0.5) its centre.
class Sprite final : public Object {
public:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f);

    // nullptr when there is no texture or the area is not inside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return spriteTexture; }
    Rect rect() const { return area; }
    Vector2 pivot() const { return pivotValue; }
    float pixelsPerUnit() const { return unitPixels; }

private:
    std::shared_ptr<Texture2D> spriteTexture;
    Rect area;
    Vector2 pivotValue;
    float unitPixels = 100.0f;
};

} // namespace engine
