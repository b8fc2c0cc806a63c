#pragma once

#include "engine/frontend/GlHeaders.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One linked vertex-and-fragment program. Attribute slots are fixed by the caller before linking, so
// meshes set up their vertex arrays once whatever program draws them.
class GlShaderProgram {
public:
    GlShaderProgram() = default;
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;
    ~GlShaderProgram();

    // Compiles both stages after the version line and links them; false with the driver's log in
    // `error` when either fails.
    bool Build(const std::string& versionLine, const char* vertexSource, const char* fragmentSource,
               const std::vector<std::pair<GLuint, const char*>>& attributes, std::string* error);

    void Use() const { glUseProgram(program); }
    // -1 for a uniform the program does not have (the driver dropped it or it was misspelt).
    GLint Uniform(const std::string& name);

private:
    GLuint program = 0;
    std::map<std::string, GLint> uniforms;
};

} // namespace engine
