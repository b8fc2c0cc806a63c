/*
 * Stores a material's properties in one map per kind, keyed by property id, and answers reads of
 * unset ones with a fallback. Texture scale and offset share one vector, so each setter reads the
 * other half back before writing. SetPass reports the chosen pass to GL and to the backend.
 */
#include "engine/render/Material.h"

#include "engine/render/GL.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {

// Uses find, not operator[], so reading an unset property adds no entry and HasProperty stays
// false for it.
template <class Map, class Value> Value Lookup(const Map& map, int id, Value fallback) {
    const auto found = map.find(id);
    return found == map.end() ? fallback : found->second;
}

int MainTextureTransformId() {
    static const int id = Shader::PropertyToID("_MainTex_ST");
    return id;
}

} // namespace

const std::shared_ptr<Material>& Material::DefaultUIMaterial() {
    // Built once on the first call; every caller shares this one object, so a change to it reaches
    // all of them.
    static const std::shared_ptr<Material> material = [] {
        auto made = std::make_shared<Material>(Shader::Find("UI/Default"));
        made->name = "Default UI Material";
        return made;
    }();
    return material;
}

// The Object base is initialised before the member, so the shader's name is read before the
// pointer is moved away.
Material::Material(std::shared_ptr<Shader> shader)
    : Object(shader ? shader->name() : std::string()), materialShader(std::move(shader)) {}

Color Material::GetColor(int id) const {
    return Lookup(colors, id, Color::white());
}
float Material::GetFloat(int id) const {
    return Lookup(floats, id, 0.0f);
}
Vector4 Material::GetVector(int id) const {
    return Lookup(vectors, id, Vector4::zero());
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    return Lookup(textures, id, std::shared_ptr<Texture>());
}

bool Material::HasProperty(int id) const {
    return colors.count(id) != 0 || floats.count(id) != 0 || vectors.count(id) != 0 ||
           textures.count(id) != 0;
}

// A texture transform never set is the identity: scale 1, offset 0.
Vector2 Material::mainTextureScale() const {
    // GetVector would not do here: its zero fallback would mean a scale of 0.
    const Vector4 st = Lookup(vectors, MainTextureTransformId(), Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    return {st.x, st.y};
}

Vector2 Material::mainTextureOffset() const {
    const Vector4 st = Lookup(vectors, MainTextureTransformId(), Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    return {st.z, st.w};
}

void Material::SetMainTextureScale(Vector2 scale) {
    // On a material with no transform yet, scale (2, 3) reads offset (0, 0) and stores (2, 3, 0,
    // 0).
    const Vector2 offset = mainTextureOffset();
    SetVector(MainTextureTransformId(), Vector4(scale.x, scale.y, offset.x, offset.y));
}

void Material::SetMainTextureOffset(Vector2 offset) {
    const Vector2 scale = mainTextureScale();
    SetVector(MainTextureTransformId(), Vector4(scale.x, scale.y, offset.x, offset.y));
}

bool Material::SetPass(int pass) const {
    if (materialShader == nullptr || pass < 0 || pass >= materialShader->passCount()) {
        return false;
    }
    // GL remembers the pass whatever the backend answers below.
    GL::UsePass(*this, pass);
    return Graphics::backend().SetPass(*this, pass);
}

} // namespace engine
