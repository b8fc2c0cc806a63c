/*
 * Turns a pair of GLSL sources into one linked program and remembers where its uniforms live.
 * Build compiles both stages, links them and swaps the result in only on success; Uniform then
 * answers from a cache tied to that program. Everything here, the destructor included, needs the
 * GL context to be current.
 */
#include "engine/frontend/GlShaderProgram.h"

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the terminating zero, so a log of "abc" gives 4 bytes, trimmed to
    // 3 below; an empty log still gets one byte to write into.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    }
    log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
    return log;
}

GLuint Compile(GLenum stage, const std::string& versionLine, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version directive before any other code, and the newline ends it so the
    // source can't run into it.
    const char* parts[] = {versionLine.c_str(), "\n", source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error != nullptr) {
            *error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                     InfoLog(shader, false);
        }
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlShaderProgram::~GlShaderProgram() {
    if (program != 0) {
        glDeleteProgram(program);
    }
}

bool GlShaderProgram::Build(const std::string& versionLine, const char* vertexSource,
                            const char* fragmentSource,
                            const std::vector<std::pair<GLuint, const char*>>& attributes,
                            std::string* error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, versionLine, vertexSource, error);
    if (vertex == 0) {
        return false;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, versionLine, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    const GLuint linked = glCreateProgram();
    glAttachShader(linked, vertex);
    glAttachShader(linked, fragment);
    // Slot and output bindings take effect only at link time, so they must come before
    // glLinkProgram.
    for (const auto& [slot, name] : attributes) {
        glBindAttribLocation(linked, slot, name);
    }
    glBindFragDataLocation(linked, 0, "fragColor");
    glLinkProgram(linked);
    // Still attached, the shaders are only marked for deletion and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(linked, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error != nullptr) {
            *error = "link: " + InfoLog(linked, true);
        }
        glDeleteProgram(linked);
        return false;
    }
    // A failed rebuild returns before this point, leaving the previous program and its locations
    // usable.
    if (program != 0) {
        glDeleteProgram(program);
    }
    program = linked;
    uniforms.clear();
    return true;
}

GLint GlShaderProgram::Uniform(const std::string& name) {
    if (const auto found = uniforms.find(name); found != uniforms.end()) {
        return found->second;
    }
    const GLint location = glGetUniformLocation(program, name.c_str());
    // A name the program lacks is cached too, as -1, which glUniform calls silently ignore.
    uniforms.emplace(name, location);
    return location;
}

} // namespace engine
