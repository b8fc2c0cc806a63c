/*
 * Keeps an image's picture as either a name or a sprite object, and its fill within range.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

#include <utility>

namespace engine {

void Image::SetSpriteName(std::string name) {
    spriteNameValue = std::move(name);
    spriteValue.reset();
}

// Passing null leaves the image without a picture, since the name is cleared too.
void Image::SetSprite(std::shared_ptr<Sprite> value) {
    spriteValue = std::move(value);
    spriteNameValue.clear();
}

void Image::ClearSprite() {
    spriteValue.reset();
    spriteNameValue.clear();
}

void Image::SetFillAmount(float value) {
    fillAmountValue = Mathf::Clamp01(value);
}

} // namespace engine
