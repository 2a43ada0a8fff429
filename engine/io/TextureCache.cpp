/*
 * Maps the full path of a picture to one owned texture, so names that resolve to the same path
 * share it. An entry stays until a removal or `clear` drops it.
 */
#include "engine/io/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::load(const std::string& name) {
    const std::string path = files::resolve(name);
    if (const auto cached = m_textures.find(path); cached != m_textures.end()) return cached->second;

    Texture* texture = path.empty() ? nullptr : Texture::createFromFile(path);
    if (texture) {
        m_textures[path] = texture;
    } else {
        // A failure is not cached, so the next call tries the file again and warns again.
        log::warn("The picture {} is {}", name, path.empty() ? "missing" : "damaged");
    }
    return texture;
}

Texture* TextureCache::find(const std::string& name) const {
    const auto cached = m_textures.find(files::resolve(name));
    return cached == m_textures.end() ? nullptr : cached->second.get();
}

void TextureCache::remove(const std::string& name) {
    m_textures.erase(files::resolve(name));
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnused() {
    // A count of one means that the cache's own reference is the last.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    m_textures.clear();
}

}  // namespace engine
