#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A drawing program the backends know by name. The engine lists its own programs; Find gives
// nullptr for a name no backend implements, so a misspelt shader shows up at once.
//
// Built-in programs:
//   "Standard"       lit surface: _Color, _MainTex, _Metallic, _Glossiness
//   "Unlit/Color"    flat _Color
//   "Unlit/Texture"  _MainTex tinted by _Color
//   "TextureBaker"   draws _MainTex over the unit square: texture coordinate = position.xy * _MainTex_ST.xy +
//                    _MainTex_ST.zw, for positions given without texture coordinates
//   "Hidden/Blur"    for Graphics::Blit: each pixel the mean of four samples of the source taken
//                    diagonally the global float _offset source pixels away (one blur pass)
//   "UI/Default"     the UI's pictures and texts as they are
//   "UI/Light"       the UI's lighter program: the same pictures, for cheaper devices
//
// Global values (SetGlobalFloat) are seen by every material that has no value of its own under the
// same name; they stay set until changed.
class Shader {
public:
    Shader(std::string shaderName, int passes);

    const std::string& name() const { return shaderName; }
    int passCount() const { return passes; }

    static std::shared_ptr<Shader> Find(std::string_view name);
    // Adds a program a backend implements (a front end with programs of its own); the same name again
    // gives the shader already known.
    static std::shared_ptr<Shader> Register(std::string name, int passes = 1);

    // A stable number for a property name, the same for the whole process.
    static int PropertyToID(std::string_view propertyName);
    // The name behind an id; empty for an id PropertyToID never gave.
    static std::string PropertyName(int id);

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    // 0 for a global never set.
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    // Every global float set, by property name.
    static std::map<std::string, float> GlobalFloats();

private:
    std::string shaderName;
    int passes = 1;
};

} // namespace engine
