#pragma once

#include <span>
#include <string>

#include "engine/core/Object.h"
#include "engine/io/Image.h"

namespace engine {

/// Scales each pixel's colour by its alpha, rounding down, as the GPU wants pictures.
void premultiplyAlpha(std::span<Color4> pixels);

/// A picture for the GPU. It is decoded and uploaded when first drawn, and again after a lost context.
class Texture : public Object {
public:
    /// Keeps the image, to upload it from.
    static Texture* create(Image image);
    /// Reads only the file's header; null when that is not a PNG's or a JPEG's. TextureCache shares these.
    static Texture* createFromFile(const std::string& fullPath);

    explicit Texture(Image image);
    Texture(std::string fullPath, Size size);
    ~Texture() override;

    Size size() const { return m_size; }
    /// Empty for a texture made from an image.
    const std::string& path() const { return m_path; }
    /// The pixels of a texture made from an image; empty for one made from a file.
    const Image& image() const { return m_image; }

    /// Changes part of a texture made from an image, (x, y) being the patch's top-left pixel.
    void paste(int x, int y, const Image& patch);

    bool isUploaded() const;

    /// How many textures exist now, for leak checks.
    static std::size_t liveCount();

private:
    friend class Renderer;

    /// Makes it the current GL texture, uploading whatever the GPU lacks.
    void bind();
    void upload();
    void uploadChangedRows();

    std::string m_path;
    Image m_image;
    Size m_size;
    unsigned m_handle = 0;
    unsigned m_context = 0;
    int m_firstChangedRow = 0;
    int m_endChangedRow = 0;
};

}  // namespace engine
