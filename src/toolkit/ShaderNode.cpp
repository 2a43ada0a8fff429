#include "toolkit/ShaderNode.h"

#include "engine/io/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"

namespace vorn {
namespace {

constexpr const char* kBackdrop = "res/Shaders/shader_backdrop.png";  // only a vessel for the screen copy
constexpr engine::Size kFirstSize{1024, 768};
constexpr engine::Color3 kFirstColor{128, 128, 255};

}  // namespace

ShaderNode* ShaderNode::shaderNodeWithVertex(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* program = engine::ShaderProgram::createFromFiles(vertexFile, fragmentFile);
    return program ? engine::make<ShaderNode>(program) : nullptr;
}

ShaderNode::ShaderNode(engine::ShaderProgram* program)
    : m_program(program), m_backdrop(engine::TextureCache::instance().load(kBackdrop)) {
    setSize(kFirstSize);
    setColor(kFirstColor);
    scheduleUpdate();
}

void ShaderNode::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    const auto [width, height] = size();
    if (m_backdrop) renderer.copyScreen(*m_backdrop, {{0, 0}, size()});
    m_program->setUniform("resolution", engine::Vec2{width, height});
    m_program->setUniform("time", m_elapsed);

    const auto corner = [&](float x, float y) { return engine::Vertex{size().pointAt({x, y}), {x, y}, {}}; };
    renderer.drawQuad(state, m_backdrop, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)},
                      {.program = m_program});
}

}  // namespace vorn
