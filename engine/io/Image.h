#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

/// Pixels in memory, with straight alpha, top row first.
class Image {
public:
    /// Larger than any GPU takes; a file that claims more is damaged.
    static constexpr int kLargestSide = 16384;

    Image() = default;
    Image(int width, int height, Color4 fill = colors::Transparent);
    /// Takes rows of `width` pixels with no padding; pixels past `height` rows are dropped.
    Image(int width, int height, std::vector<Color4> pixels);

    /// Reads a PNG or JPEG through the file layer; warns when it is missing or damaged.
    static std::optional<Image> load(const std::string& name);
    static std::optional<Image> decode(std::string_view bytes);
    /// The size that a PNG or JPEG file declares, without decoding it.
    static std::optional<Size> measure(const std::string& fullPath);

    bool savePng(const std::string& fullPath) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {m_width, m_height}; }

    Color4& at(int x, int y) { return m_pixels[y * m_width + x]; }
    const Color4& at(int x, int y) const { return m_pixels[y * m_width + x]; }
    std::vector<Color4>& pixels() { return m_pixels; }
    const std::vector<Color4>& pixels() const { return m_pixels; }

    /// Copies `patch` in with its top-left corner at (x, y); what falls outside is dropped.
    void paste(int x, int y, const Image& patch);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color4> m_pixels;
};

}  // namespace engine
