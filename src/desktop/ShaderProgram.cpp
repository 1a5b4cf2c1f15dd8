/*
 * Builds a GL program from two GLSL sources and feeds it uniforms. The constructor either leaves a
 * linked program or throws, and the destructor deletes it, so both need the GL context current.
 * Each Set finds its location through Location and then calls glUniform*, which writes to
 * whichever program is bound, so Use has to come before Set.
 */
#include "desktop/ShaderProgram.h"

#include <stdexcept>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace tankyard {
namespace {

GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // GL's length counts the terminating zero. With length 0 the buffer still has one zero
        // byte, so the message simply ends after the colon.
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The shaders stay attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        // A constructor that throws gets no destructor call, so the program is deleted here.
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}

int ShaderProgram::Location(const char* name) const {
    const auto found = locations.find(std::string_view(name));
    if (found != locations.end()) {
        return found->second;
    }
    const int location = glGetUniformLocation(program, name);
    // A name that is no active uniform gives -1, which is remembered too; glUniform* silently
    // ignores that location, so a misspelt name raises no error.
    locations.emplace(name, location);
    return location;
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

void ShaderProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void ShaderProgram::Set(const char* name, const glm::vec2& value) const {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace tankyard
