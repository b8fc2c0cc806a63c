#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <array>
#include <memory>

namespace Zentavo::Helper {

// Draws a texture into a render texture with a scale and an offset, through the "TextureBaker"
// program: used to compose decals and liveries into one texture.
class TextureBaker {
public:
    // Two triangles covering the unit square.
    static constexpr std::array<engine::Vector3, 6> points{{
        {0.0f, 1.0f, 0.0f},
        {1.0f, 1.0f, 0.0f},
        {1.0f, 0.0f, 0.0f},
        {1.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 0.0f},
        {0.0f, 1.0f, 0.0f},
    }};

    // Draws textureWillBake over all of textureToBake (cleared to transparent black first when
    // clearFirst); afterwards the screen is the render target again. Reported and skipped when the
    // "TextureBaker" program does not exist.
    static void Bake(engine::Vector2 scale, engine::Vector2 offset, engine::RenderTexture& textureToBake,
                     const std::shared_ptr<engine::Texture2D>& textureWillBake, bool clearFirst);

    // The material the bakes draw with, made on first use; nullptr without the program.
    static std::shared_ptr<engine::Material> renderMaterial();
};

} // namespace Zentavo::Helper
