#pragma once

#include <map>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

/// Shares one texture for each picture file. Whatever shows a texture owns it too, so removal breaks nothing on screen.
class TextureCache {
public:
    static TextureCache& instance();

    /// The cached texture, made on first use; null, with a warning, when the file is missing or damaged.
    Texture* load(const std::string& name);
    /// Null when it is not cached.
    Texture* find(const std::string& name) const;

    void remove(const std::string& name);
    void remove(const Texture* texture);
    void removeUnused();
    void clear();

    std::size_t size() const { return m_textures.size(); }

private:
    std::map<std::string, RefPtr<Texture>> m_textures;  // by full path
};

}  // namespace engine
