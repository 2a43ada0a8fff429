// What the Renderer draws on: the window or an image, the clips within it, and reading it back.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Each shaped clip has one bit of the stencil buffer.
constexpr int kMaxStencilDepth = 8;
// One bit for each of the eight depths. As a reference value it has every clip's bit set, so the
// mask alone decides which bits count.
constexpr GLuint kAllBits = 0xFF;

struct PixelBox {
    explicit PixelBox(const Rect& rect)
        : x(std::lround(rect.minX())),
          y(std::lround(rect.minY())),
          width(std::lround(rect.maxX()) - x),
          height(std::lround(rect.maxY()) - y) {}

    // Must stay declared before the sizes, which are computed from them: members are initialised
    // in the order of declaration.
    GLint x, y;
    GLsizei width, height;
};

// A colour and stencil target that is drawn on instead of the present one for as long as it lives.
class Framebuffer {
public:
    Framebuffer(int width, int height) {
        // Asked for rather than taken to be the window, since an image may be drawn while another
        // is being drawn.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
        glGenTextures(1, &m_color);
        glBindTexture(GL_TEXTURE_2D, m_color);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        // Null only reserves the storage. The pixels are undefined until openSurface() clears
        // them, and a stencil bit until pushClip() does.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &m_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glGenFramebuffers(1, &m_handle);
        glBindFramebuffer(GL_FRAMEBUFFER, m_handle);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::warn("The driver cannot render to a texture of {} by {}", width, height);
        }
    }

    ~Framebuffer() {
        // Comes before the deletion: deleting the bound framebuffer would make GL fall back to
        // framebuffer 0, which is wrong when the previous target was another image.
        glBindFramebuffer(GL_FRAMEBUFFER, m_previous);
        glDeleteFramebuffers(1, &m_handle);
        glDeleteRenderbuffers(1, &m_stencil);
        glDeleteTextures(1, &m_color);
    }

    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

private:
    GLint m_previous = 0;
    GLuint m_handle = 0;
    GLuint m_color = 0;
    GLuint m_stencil = 0;
};

Image readPixels(const PixelBox& box) {
    Image image(box.width, box.height);
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL gives the bottom row first and an Image starts at the top, so rows are swapped in pairs.
    // Of five rows, 0 changes with 4 and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = box.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + box.width, &image.at(0, bottom));
    }
    return image;
}

// Undoes the premultiplication, rounding to the nearest: 64 at alpha 128 gives (16320 + 64) / 128
// = 128. Alpha 0 has no colour to recover and would divide by zero.
Color4 withStraightAlpha(Color4 pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto channel = [&](int value) { return (value * 255 + pixel.a / 2) / pixel.a; };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

}  // namespace

Rect Renderer::Surface::toPixels(const Rect& area) const {
    // With a viewport 1280 wide that starts at pixel 100 and a design 640 wide, the scale is 2 and
    // x = 50 lands on pixel 200.
    const float scaleX = viewport.size.width / designSize.width;
    const float scaleY = viewport.size.height / designSize.height;
    return {viewport.minX() + area.minX() * scaleX, viewport.minY() + area.minY() * scaleY, area.size.width * scaleX,
            area.size.height * scaleY};
}

void Renderer::beginFrame(const Rect& viewport, Size designSize) {
    m_stats = {};
    m_lastDrawn = nullptr;
    // A group left open in the last frame is dropped with its held pictures. The single 0 in
    // m_memberStarts is the first member's start.
    m_groupDepth = 0;
    m_held.clear();
    m_heldVertices.clear();
    m_kinds.clear();
    m_memberStarts.assign(1, 0);
    openSurface(viewport, designSize, colors::Black);
}

void Renderer::endFrame() {
    flush();
}

void Renderer::openSurface(const Rect& viewport, Size designSize, Color4 clearColor) {
    m_surface.viewport = viewport;
    m_surface.designSize = designSize;
    m_surface.clips.assign(1, {{{}, designSize}});
    const glm::mat4 projection = glm::ortho(0.0f, designSize.width, 0.0f, designSize.height);
    std::copy_n(glm::value_ptr(projection), m_surface.projection.size(), m_surface.projection.begin());

    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    for (const auto attribute : {gl::Position, gl::Color, gl::TexCoord}) glEnableVertexAttribArray(attribute);

    // What is drawn is premultiplied, so the background has to be as well; drawToImage() turns
    // both back together.
    const Color4 color = clearColor.premultiplied();
    // glClear() obeys the scissor box, so one left by an earlier clip would leave the rest of the
    // surface uncleared. applyClip() turns the test on again.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    applyClip();
}

// Clipping

void Renderer::pushClip(const DrawState& state, const Rect& box) {
    // A scissor box cannot be turned, so a box that is no longer upright is marked in the stencil
    // buffer like any other shape.
    if (!state.transform.keepsAxes()) {
        return pushClip([&] { drawRect({state.transform, colors::White}, box, colors::White); }, false);
    }
    // Pictures still waiting in batches belong under the old clip and must reach GL before its
    // state changes.
    flush();
    const Clip outer = m_surface.clips.back();
    // Nested boxes need no stencil bit: a box from 50 to 150 within an area from 0 to 100 simply
    // leaves 50 to 100.
    m_surface.clips.push_back({outer.area.intersection(state.transform.bounds(box)), outer.stencilDepth});
    applyClip();
}

void Renderer::pushClip(const std::function<void()>& drawShape, bool inverted) {
    flush();
    Clip clip = m_surface.clips.back();
    if (clip.stencilDepth < kMaxStencilDepth) {
        // At depth 2 the bit is 4, and the new clip's depth becomes 3.
        const GLuint bit = 1u << clip.stencilDepth++;
        glEnable(GL_STENCIL_TEST);
        // The mask limits both the clear and the marking to this clip's bit, so the marks of the
        // outer clips survive.
        glStencilMask(bit);
        // A set bit means "keep" either way: normally the shape sets it on a cleared ground,
        // inverted it clears it on a set one.
        glClearStencil(inverted ? kAllBits : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        // No pixel of the shape passes, so none is painted; failing is what marks it.
        glStencilFunc(GL_NEVER, inverted ? 0 : kAllBits, kAllBits);
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
        m_marksStencil = true;
        drawShape();
        // The shape must go out while the marking state is still in force; later it would be
        // painted as an ordinary picture.
        flush();
        m_marksStencil = false;
    } else {
        log::warn("Shaped clips are nested more than {} deep", kMaxStencilDepth);
    }
    // Pushed even when too deep, as a copy of the outer clip, so that the matching popClip() does
    // not remove a clip that is still wanted.
    m_surface.clips.push_back(clip);
    applyClip();
}

void Renderer::popClip() {
    flush();
    // The first clip is the whole viewport and stays, as applyClip() reads the last one. A shape's
    // stencil bit is left as it is, for the next clip of that depth clears it.
    if (m_surface.clips.size() > 1) m_surface.clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    const Clip& clip = m_surface.clips.back();
    const PixelBox view(m_surface.viewport);
    glViewport(view.x, view.y, view.width, view.height);
    const PixelBox scissor(m_surface.toPixels(clip.area));
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);

    if (clip.stencilDepth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // A pixel passes only inside every shaped clip: at depth 3 the mask is 7, and all three bits
    // must be set.
    glStencilFunc(GL_EQUAL, kAllBits, (1u << clip.stencilDepth) - 1);
    // Ends the marking done by pushClip(), so that ordinary drawing leaves the stencil bits alone.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Reading back

Image Renderer::drawToImage(int width, int height, Color4 clearColor, const std::function<void()>& draw) {
    if (!gl::hasContext()) {
        log::warn("Nothing can be rendered to a texture without a window");
        return {width, height, clearColor};
    }
    flush();
    // The outer clips are set aside with their surface, so they do not cut the image.
    Surface outer = std::exchange(m_surface, {});
    Image image;
    {
        const Framebuffer target(width, height);
        const Rect whole{0, 0, width, height};
        openSurface(whole, whole.size, clearColor);
        draw();
        flush();
        // Read while the target is still bound; the end of the block brings back the previous one
        // before the outer clip is applied.
        image = readPixels(PixelBox(whole));
    }
    m_surface = std::move(outer);
    // Before the first frame there is no surface to go back to, and applyClip() needs at least one
    // clip.
    if (!m_surface.clips.empty()) applyClip();

    for (Color4& pixel : image.pixels()) pixel = withStraightAlpha(pixel);
    return image;
}

void Renderer::copyScreen(Texture& texture, const Rect& area) {
    flush();
    // Comes first because the copy goes into the bound texture, and because binding may itself
    // upload the old content.
    texture.bind();
    const PixelBox box(m_surface.toPixels(area));
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, box.x, box.y, box.width, box.height, 0);
}

Image Renderer::readScreen(const Rect& pixels) {
    flush();
    Image image = readPixels(PixelBox(pixels));
    // Blending leaves arbitrary alpha in the window's buffer, though what it shows is opaque.
    for (Color4& pixel : image.pixels()) pixel.a = 255;
    return image;
}

}  // namespace engine
