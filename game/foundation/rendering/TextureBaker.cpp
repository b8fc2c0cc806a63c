/*
 * Draws a texture into a render texture with immediate-mode triangles, using one shared material
 * made on demand. A bake sets the material's values, activates its pass, binds the target,
 * optionally clears it, and then draws the unit square. Since the material is shared, each bake
 * overwrites the texture and scale of the one before.
 */
#include "game/foundation/rendering/TextureBaker.h"

#include "engine/log/Debug.h"
#include "engine/math/Vector4.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"

namespace Zentavo::Helper {

namespace {

// The static local is created on the first call and then lives until the program ends, so bakes
// share one material.
std::shared_ptr<engine::Material>& RenderMaterialSlot() {
    static std::shared_ptr<engine::Material> renderMaterial;
    return renderMaterial;
}

} // namespace

std::shared_ptr<engine::Material> TextureBaker::renderMaterial() {
    std::shared_ptr<engine::Material>& material = RenderMaterialSlot();
    // A failed lookup stores nothing, so the next call searches for the program again.
    if (material == nullptr) {
        if (std::shared_ptr<engine::Shader> shader = engine::Shader::Find("TextureBaker")) {
            material = std::make_shared<engine::Material>(std::move(shader));
        }
    }
    return material;
}

void TextureBaker::Bake(engine::Vector2 scale, engine::Vector2 offset, engine::RenderTexture& textureToBake,
                        const std::shared_ptr<engine::Texture2D>& textureWillBake, bool clearFirst) {
    const std::shared_ptr<engine::Material> material = renderMaterial();
    if (material == nullptr) {
        engine::Debug::LogError("TextureBaker: there is no \"TextureBaker\" program; nothing is baked");
        return;
    }
    material->SetTexture("_MainTex", textureWillBake);
    // The scale goes in x and y, the offset in z and w.
    material->SetVector("_MainTex_ST", engine::Vector4(scale.x, scale.y, offset.x, offset.y));
    material->SetPass(0);

    engine::Graphics::SetRenderTarget(&textureToBake, 0, engine::CubemapFace::All, 0);
    if (clearFirst) {
        // Clears whichever target is bound, so it must come after SetRenderTarget.
        engine::GL::Clear(true, true, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    engine::GL::PushMatrix();
    // The orthographic projection maps 0..1 to the whole target, which is why the unit square
    // covers it. Push and pop restore the earlier matrices.
    engine::GL::LoadOrtho();
    engine::GL::Begin(engine::GLPrimitive::Triangles);
    for (const engine::Vector3& point : points) {
        engine::GL::Vertex3(point.x, point.y, point.z);
    }
    engine::GL::End();
    engine::GL::PopMatrix();
    engine::Graphics::SetRenderTarget(nullptr);
}

} // namespace Zentavo::Helper
