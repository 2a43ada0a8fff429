/*
 * Compiles and links GLSL programs on demand and remembers which GL context each belongs to. use()
 * builds when that context is not the current one, then selects the program and hands over the
 * projection and the stored uniforms. The sources are kept for good, since a lost context takes
 * the GL program with it.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/io/Files.h"
#include "engine/render/Gl.h"

namespace engine {
namespace {

// Shaders and programs have log functions of the same signature, so one helper serves both. Longer
// logs are cut at 1023 characters, and the zeroed buffer makes a missing log an empty string.
std::string messagesOf(GLuint object, decltype(&glGetShaderInfoLog) getLog) {
    std::array<char, 1024> text{};
    getLog(object, text.size(), nullptr, text.data());
    return text.data();
}

// Gives the compiler's messages.
std::string attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string messages = messagesOf(shader, glGetShaderInfoLog);
    // Only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    return messages;
}

}  // namespace

ShaderProgram* ShaderProgram::create(std::string name, std::string vertexSource, std::string fragmentSource) {
    return make<ShaderProgram>(std::move(name), std::move(vertexSource), std::move(fragmentSource));
}

ShaderProgram* ShaderProgram::createFromFiles(const std::string& vertexFile, const std::string& fragmentFile) {
    const auto vertex = files::read(vertexFile);
    const auto fragment = files::read(fragmentFile);
    return vertex && fragment ? create(vertexFile + " + " + fragmentFile, *vertex, *fragment) : nullptr;
}

ShaderProgram::ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : m_name(std::move(name)), m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource)) {}

ShaderProgram::~ShaderProgram() {
    // In another context the same number may name someone else's program.
    if (gl::isCurrent(m_context)) glDeleteProgram(m_handle);
}

bool ShaderProgram::use(const float* projection) {
    if (!gl::isCurrent(m_context)) build();
    // A failed build has still recorded its context, so later calls end here without building or
    // warning again.
    if (m_handle == 0) return false;

    glUseProgram(m_handle);
    glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE, projection);
    // Sent at every use, as a program rebuilt after a lost context starts with zeros. GL ignores a
    // name the program does not have, whose location is -1.
    for (const auto& [name, value] : m_uniforms) {
        const GLint location = glGetUniformLocation(m_handle, name.c_str());
        if (const auto* pair = std::get_if<Vec2>(&value)) {
            glUniform2f(location, pair->x, pair->y);
        } else {
            glUniform1f(location, std::get<float>(value));
        }
    }
    return true;
}

void ShaderProgram::build() {
    m_context = gl::currentContext();
    m_handle = glCreateProgram();
    std::string messages = attachShader(m_handle, GL_VERTEX_SHADER, m_vertexSource);
    messages += attachShader(m_handle, GL_FRAGMENT_SHADER, m_fragmentSource);
    // Locations take effect at linking, so they are bound before it. Being the same in every
    // program, they let the vertex arrays enabled once per surface serve them all.
    glBindAttribLocation(m_handle, gl::Position, "a_position");
    glBindAttribLocation(m_handle, gl::Color, "a_color");
    glBindAttribLocation(m_handle, gl::TexCoord, "a_texCoord");
    glLinkProgram(m_handle);

    GLint linked = GL_FALSE;
    // A shader that did not compile shows up here too, as the program then cannot link.
    glGetProgramiv(m_handle, GL_LINK_STATUS, &linked);
    if (linked) {
        m_projectionLocation = glGetUniformLocation(m_handle, "u_projection");
    } else {
        log::warn("The shader {} does not build: {}{}", m_name, messages, messagesOf(m_handle, glGetProgramInfoLog));
        // The zero left behind makes use() give false, and GL ignores the deletion of program 0 in
        // the destructor.
        glDeleteProgram(std::exchange(m_handle, 0));
    }
}

}  // namespace engine
