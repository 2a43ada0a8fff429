#pragma once

#include <map>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

/// The keys of the programs that are always there.
namespace shaders {
inline constexpr const char* Standard = "ShaderPositionTextureColor";
inline constexpr const char* Gray = "ShaderPositionTextureGrayColor";
inline constexpr const char* EtcAlpha = "ShaderPositionTextureETCAlaph";
inline constexpr const char* EtcAlphaGray = "ShaderPositionTextureETCAlaphGrayColor";
}  // namespace shaders

/// Shader programs by key.
class ShaderCache {
public:
    static ShaderCache& instance();

    void add(const std::string& key, ShaderProgram* program);
    /// Null, with a warning, for an unknown key.
    ShaderProgram* get(const std::string& key) const;
    ShaderProgram* standard() const { return m_standard.get(); }

private:
    ShaderCache();

    std::map<std::string, RefPtr<ShaderProgram>> m_programs;
    RefPtr<ShaderProgram> m_standard;
};

}  // namespace engine
