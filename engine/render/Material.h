#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {

// A shader with its named properties: colours, floats, vectors and textures. Properties are
// reached by name or by the id Shader::PropertyToID gives for it; a property never set reads as
// its kind's zero (white for colours). Copies are independent: a renderer's own material is a copy.
class Material final : public Object {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other) = default;

    // The material the UI's canvases draw their pictures and texts with ("UI/Default" at first).
    static const std::shared_ptr<Material>& DefaultUIMaterial();

    const std::shared_ptr<Shader>& shader() const { return materialShader; }
    void SetShader(std::shared_ptr<Shader> shader) { materialShader = std::move(shader); }

    void SetColor(int id, Color value) { colors[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

    void SetFloat(int id, float value) { floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

    void SetVector(int id, Vector4 value) { vectors[id] = value; }
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }

    void SetTexture(int id, std::shared_ptr<Texture> value) { textures[id] = std::move(value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return GetTexture(Shader::PropertyToID(name));
    }

    // Some value of any kind was set under the name.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    // "_Color", "_MainTex" and its scale and offset ("_MainTex_ST": scale in x, y, offset in z, w).
    Color color() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }
    Vector2 mainTextureScale() const;
    Vector2 mainTextureOffset() const;
    void SetMainTextureScale(Vector2 scale);
    void SetMainTextureOffset(Vector2 offset);

    // Makes this material's pass the one immediate drawing uses; false for a pass the shader lacks
    // or a material without a shader.
    bool SetPass(int pass) const;

private:
    std::shared_ptr<Shader> materialShader;
    std::map<int, Color> colors;
    std::map<int, float> floats;
    std::map<int, Vector4> vectors;
    std::map<int, std::shared_ptr<Texture>> textures;
};

} // namespace engine
