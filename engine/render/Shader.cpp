/*
 * Keeps one process-wide table of shaders by name, property names by number, and global floats by
 * property number. Find reads the shaders and Register adds to them, both handing out shared
 * pointers to the same object. Global floats are stored under the number PropertyToID gives a
 * name, and GlobalFloats turns the numbers back into names.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// The maps compare with std::less<>, so a string_view can be looked up without building a
// std::string first.
struct ShaderTable {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::map<std::string, int, std::less<>> propertyIds;
    std::vector<std::string> propertyNames;
    std::map<int, float> globalFloats;

    ShaderTable() {
        for (const char* builtIn : {"Standard", "Unlit/Color", "Unlit/Texture", "TextureBaker", "Hidden/Blur",
                                    "UI/Default", "UI/Light"}) {
            shaders.emplace(builtIn, std::make_shared<Shader>(builtIn, 1));
        }
    }
};

ShaderTable& Table() {
    // Built at the first call, so code that runs before main can already use the table.
    static ShaderTable table;
    return table;
}

} // namespace

Shader::Shader(std::string name, int passCount)
    : shaderName(std::move(name)), passes(std::max(1, passCount)) {}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const auto& shaders = Table().shaders;
    const auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second;
}

std::shared_ptr<Shader> Shader::Register(std::string name, int passes) {
    auto& shaders = Table().shaders;
    // A repeated name keeps the pass count of its first registration; the new `passes` is ignored.
    if (const auto found = shaders.find(name); found != shaders.end()) {
        return found->second;
    }
    auto made = std::make_shared<Shader>(name, passes);
    shaders.emplace(std::move(name), made);
    return made;
}

int Shader::PropertyToID(std::string_view propertyName) {
    ShaderTable& table = Table();
    if (const auto found = table.propertyIds.find(propertyName); found != table.propertyIds.end()) {
        return found->second;
    }
    // The id is the name's index in propertyNames: the first name gets 0, the third 2. Nothing is
    // removed from that list, which keeps ids stable.
    const int id = static_cast<int>(table.propertyNames.size());
    table.propertyNames.emplace_back(propertyName);
    table.propertyIds.emplace(std::string(propertyName), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    const auto& names = Table().propertyNames;
    return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)]
                                                          : std::string();
}

void Shader::SetGlobalFloat(int id, float value) {
    Table().globalFloats[id] = value;
}

float Shader::GetGlobalFloat(int id) {
    const auto& globals = Table().globalFloats;
    const auto found = globals.find(id);
    return found == globals.end() ? 0.0f : found->second;
}

std::map<std::string, float> Shader::GlobalFloats() {
    std::map<std::string, float> named;
    for (const auto& [id, value] : Table().globalFloats) {
        named.emplace(PropertyName(id), value);
    }
    return named;
}

} // namespace engine
