#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

// A picture in a UI tree. Content names its sprite (spriteName, resolved by the front end's
// atlas); pictures made at run time (snapshots, thumbnails) are set as sprite objects. A filled
// image shows only fillAmount of itself, along fillMethod (bars, radial timers).
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    const std::string& spriteName() const { return spriteNameValue; }
    const std::shared_ptr<Sprite>& sprite() const { return spriteValue; }
    // Either form replaces the other: an image shows one picture.
    void SetSpriteName(std::string name);
    void SetSprite(std::shared_ptr<Sprite> value);
    void ClearSprite();
    bool HasSprite() const { return spriteValue != nullptr || !spriteNameValue.empty(); }

    float fillAmount() const { return fillAmountValue; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);

private:
    std::string spriteNameValue;
    std::shared_ptr<Sprite> spriteValue;
    float fillAmountValue = 1.0f;
};

} // namespace engine
