#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/render/Geometry.h"

namespace engine {

/// A GLSL ES 1.00 program, built when first drawn with and again after a lost context. It is given
///   attribute vec4 a_position;  attribute vec4 a_color (premultiplied);  attribute vec2 a_texCoord;
///   uniform mat4 u_projection;
/// and every sampler reads the texture being drawn. One that does not build warns once and draws nothing.
class ShaderProgram : public Object {
public:
    /// `name` is for messages.
    static ShaderProgram* create(std::string name, std::string vertexSource, std::string fragmentSource);
    /// Null, with a warning, when a file is missing.
    static ShaderProgram* createFromFiles(const std::string& vertexFile, const std::string& fragmentFile);

    ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram() override;

    const std::string& name() const { return m_name; }

    /// The value holds for what is drawn from now on.
    void setUniform(const std::string& name, float value) { m_uniforms[name] = value; }
    void setUniform(const std::string& name, Vec2 value) { m_uniforms[name] = value; }
    bool hasUniforms() const { return !m_uniforms.empty(); }

private:
    friend class Renderer;

    /// Makes it the current GL program; false when it does not build.
    bool use(const float* projection);
    void build();

    std::string m_name;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::map<std::string, std::variant<float, Vec2>> m_uniforms;
    unsigned m_handle = 0;
    unsigned m_context = 0;
    int m_projectionLocation = -1;
};

}  // namespace engine
