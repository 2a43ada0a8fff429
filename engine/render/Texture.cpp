#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "engine/core/RefPtr.h"
#include "engine/render/Gl.h"

namespace engine {
namespace {

std::atomic<std::size_t> liveTextures = 0;

// Some rows of the image, as the GPU wants them.
std::vector<Color4> premultipliedRows(const Image& image, int first, int count) {
    const Color4* start = image.pixels().data() + first * image.width();
    std::vector<Color4> rows(start, start + count * image.width());
    // SDL takes only this format, but the order of the three colours makes no difference to it.
    const int pitch = image.width() * static_cast<int>(sizeof(Color4));
    SDL_PremultiplyAlpha(image.width(), count, SDL_PIXELFORMAT_ARGB8888, rows.data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                         rows.data(), pitch);
    return rows;
}

void uploadWhole(const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultipliedRows(image, 0, image.height()).data());
}

}  // namespace

Texture* Texture::create(Image image) {
    return make<Texture>(std::move(image));
}

Texture* Texture::createFromFile(const std::string& fullPath) {
    const auto size = Image::measure(fullPath);
    return size ? make<Texture>(fullPath, *size) : nullptr;
}

Texture::Texture(Image image) : m_image(std::move(image)), m_size(m_image.size()) {
    ++liveTextures;
}

Texture::Texture(std::string fullPath, Size size) : m_path(std::move(fullPath)), m_size(size) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
    if (isUploaded()) glDeleteTextures(1, &m_handle);
}

bool Texture::isUploaded() const {
    return gl::isCurrent(m_context);
}

std::size_t Texture::liveCount() {
    return liveTextures;
}

void Texture::paste(int x, int y, const Image& patch) {
    m_image.paste(x, y, patch);
    const int first = std::clamp(y, 0, m_image.height());
    const int end = std::clamp(y + patch.height(), 0, m_image.height());
    m_firstChangedRow = m_endChangedRow > m_firstChangedRow ? std::min(m_firstChangedRow, first) : first;
    m_endChangedRow = std::max(m_endChangedRow, end);
}

void Texture::bind() {
    if (isUploaded()) {
        glBindTexture(GL_TEXTURE_2D, m_handle);
        if (m_endChangedRow > m_firstChangedRow) uploadChangedRows();
    } else {
        upload();
    }
    m_firstChangedRow = m_endChangedRow = 0;
}

void Texture::upload() {
    m_context = gl::currentContext();
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (m_path.empty()) {
        uploadWhole(m_image);
    } else {
        uploadWhole(Image::load(m_path).value_or(Image(1, 1)));
    }
}

void Texture::uploadChangedRows() {
    const int count = m_endChangedRow - m_firstChangedRow;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstChangedRow, m_image.width(), count, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultipliedRows(m_image, m_firstChangedRow, count).data());
}

}  // namespace engine
