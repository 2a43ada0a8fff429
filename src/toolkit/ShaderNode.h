#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class ShaderProgram;
class Texture;
}  // namespace engine

namespace vorn {

/// A rectangle drawn by a program of the caller's (see engine::ShaderProgram), with the node's colour as `a_color`.
/// Its uniforms are "resolution" (the size), "time" (seconds on stage) and "tex0" (the screen drawn so far).
class ShaderNode : public engine::Node {
public:
    /// Null when a file is missing.
    static ShaderNode* shaderNodeWithVertex(const std::string& vertexFile, const std::string& fragmentFile);

    explicit ShaderNode(engine::ShaderProgram* program);

protected:
    void update(float seconds) override { m_elapsed += seconds; }
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    engine::RefPtr<engine::ShaderProgram> m_program;
    engine::RefPtr<engine::Texture> m_backdrop;
    float m_elapsed = 0;
};

}  // namespace vorn
