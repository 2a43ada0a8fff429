/*
 * Holds the shader programs by key, the built-in ones being joined from one vertex shader, shared
 * fragment inputs and one of two bodies. The constructor stores sources only, and GL sees them
 * when a program is first drawn with, so the cache needs no context to be made. Programs added
 * later sit in the same map, where a known key is replaced.
 */
#include "engine/render/ShaderCache.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address every pixel of a large sheet.
constexpr const char* kFragmentInputs = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

constexpr const char* kPlain = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

// The weights add up to 1, so white stays white. Premultiplied colours need no correction:
// half-transparent red (0.5, 0, 0, 0.5) gives a grey of 0.15, still premultiplied by 0.5.
constexpr const char* kGray = R"(
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.a);
})";

}  // namespace

ShaderCache& ShaderCache::instance() {
    // Never deleted, so it is still there while other static objects are destroyed.
    static auto* cache = new ShaderCache;
    return *cache;
}

ShaderCache::ShaderCache() {
    // Every texture carries its own alpha here, so the ETC programs differ from the others in name only.
    const std::pair<const char*, const char*> builtIn[] = {{shaders::Standard, kPlain},
                                                           {shaders::Gray, kGray},
                                                           {shaders::EtcAlpha, kPlain},
                                                           {shaders::EtcAlphaGray, kGray}};
    for (const auto& [key, body] : builtIn) {
        m_programs[key] = makeRef<ShaderProgram>(key, kVertex, std::string(kFragmentInputs) + body);
    }
    // A reference of its own: replacing the standard key through add() changes what get() finds,
    // but not standard().
    m_standard = m_programs[shaders::Standard];
}

void ShaderCache::add(const std::string& key, ShaderProgram* program) {
    if (program) m_programs[key] = program;
}

ShaderProgram* ShaderCache::get(const std::string& key) const {
    if (const auto found = m_programs.find(key); found != m_programs.end()) return found->second;
    log::warn("There is no shader program \"{}\"", key);
    return nullptr;
}

}  // namespace engine
