#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/io/Image.h"
#include "engine/render/Blend.h"
#include "engine/render/DrawState.h"

namespace engine {

class ShaderProgram;
class SpriteFrame;
class Texture;

/// A corner of a triangle, in the space of the node being drawn. Texture coordinates run from the top-left corner.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4 color;
};

/// How a picture is put on the screen.
struct Paint {
    Blend blend = {};
    ShaderProgram* program = nullptr;  // null: the standard one
    bool flipX = false;                // mirrored within their box
    bool flipY = false;
};

struct RenderStats {
    int drawCalls = 0;
    int textureSwitches = 0;
    int triangles = 0;
};

/// Draws as if in the order asked, joining pictures that share a texture, a blend and a program into one GL call.
/// A picture may join an earlier batch when it overlaps nothing drawn since, as the two then touch no pixel in
/// common. A null texture stands for plain white.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Pictures
    void drawRect(const DrawState& state, const Rect& box, Color4 color);
    /// `region` is in pixels from the texture's top-left corner.
    void drawTexture(const DrawState& state, Texture* texture, const Rect& region, const Rect& box,
                     const Paint& paint = {});
    /// The frame stretched over `box`.
    void drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& box, const Paint& paint = {});
    /// Only `part` of the frame (in its own points, y up), stretched over `box`.
    void drawFramePart(const DrawState& state, const SpriteFrame& frame, const Rect& part, const Rect& box,
                       const Paint& paint = {});
    /// `center` is the part that stretches, from the frame's top-left corner; empty means the frame's own.
    void drawNinePatch(const DrawState& state, const SpriteFrame& frame, const Rect& center, const Rect& box,
                       const Paint& paint = {});
    /// Corners in the order lower left, lower right, upper left, upper right.
    void drawQuad(const DrawState& state, Texture* texture, const std::array<Vertex, 4>& corners,
                  const Paint& paint = {});
    void drawTriangles(const DrawState& state, Texture* texture, std::span<const Vertex> vertices,
                       const Paint& paint = {});

    /// A group of members, as the cells of a grid: each member's pictures keep their order, but may be drawn before
    /// an earlier member's, so that like pictures of all the members go out in one call. Where two members overlap,
    /// either may show on top. A group within a member belongs to it.
    void beginMembers();
    void nextMember();
    void endMembers();

    /// Clipping. Clips nest; each push is ended by one popClip().
    void pushClip(const DrawState& state, const Rect& box);
    /// Keeps what falls on the triangles that `drawShape` draws or, inverted, what falls off them.
    void pushClip(const std::function<void()>& drawShape, bool inverted);
    void popClip();

    /// Runs `draw` on a cleared surface of its own, one pixel to a point, and reads it back. Works in mid-frame too.
    Image drawToImage(int width, int height, Color4 clearColor, const std::function<void()>& draw);
    /// Replaces the texture's content by what has been drawn so far in `area` (design coordinates), bottom row first.
    void copyScreen(Texture& texture, const Rect& area);

    /// A frame: `viewport` is the part of the window, in pixels, that shows the design area.
    void beginFrame(const Rect& viewport, Size designSize);
    void endFrame();
    /// The window's pixels as drawn so far.
    Image readScreen(const Rect& pixels);
    const RenderStats& stats() const { return m_stats; }

private:
    struct GpuVertex {
        float x, y, z, w;
        Vec2 uv;
        Color4 color;
    };
    struct Clip {
        Rect area;  // in design coordinates
        int stencilDepth = 0;
    };
    struct Surface {
        Rect viewport;
        std::array<float, 16> projection{};
        Size designSize;
        std::vector<Clip> clips;  // the first is the whole viewport

        Rect toPixels(const Rect& area) const;
    };

    /// One GL call's worth of pictures.
    struct Batch {
        RefPtr<Texture> texture;
        RefPtr<ShaderProgram> program;
        Blend blend;
        std::vector<GpuVertex> vertices;
        std::vector<std::uint16_t> indices;
        Rect bounds;  // all that its triangles may cover, in design coordinates
    };

    /// A picture of a group's member, waiting for the group's end.
    struct Held {
        RefPtr<Texture> texture;
        RefPtr<ShaderProgram> program;
        Blend blend;
        std::uint32_t first = 0;  // in m_heldVertices
        std::uint32_t count = 0;  // 3 or 4
        std::uint32_t kind = 0;   // in m_kinds
        Rect bounds;
    };
    /// What held pictures may share a call, and how they stand in a round of releasing them.
    struct Kind {
        const Texture* texture = nullptr;
        const ShaderProgram* program = nullptr;
        Blend blend;
        std::size_t left = 0;     // held
        std::size_t leading = 0;  // of those, how many come next in their members
        std::size_t leadingMembers = 0;
        std::size_t firstMember = 0;
    };

    static GpuVertex place(const Transform& transform, Vec2 position, Vec2 uv, Color4 premultiplied);
    static GpuVertex place(const DrawState& state, const Vertex& vertex);
    void appendQuad(Texture* texture, const Paint& paint, const std::array<GpuVertex, 4>& corners);
    bool isOutOfSight(const std::array<GpuVertex, 4>& corners) const;
    void drawBox(const DrawState& state, Texture* texture, const Rect& box, Vec2 lowerLeftUv, Vec2 upperRightUv,
                 const Paint& paint);
    /// Into a batch, or held while a group is open. Null when held.
    Batch* add(Texture* texture, const Paint& paint, std::span<const GpuVertex> corners);
    /// A quad has 4 corners, a triangle 3.
    Batch& put(Texture* texture, ShaderProgram* program, Blend blend, std::span<const GpuVertex> corners,
               const Rect& bounds);
    void hold(Texture* texture, ShaderProgram* program, Blend blend, std::span<const GpuVertex> corners,
              const Rect& bounds);
    /// Into batches, the group's like pictures together.
    void releaseHeld();
    /// The batch that `count` more vertices over `bounds` go into.
    Batch& prepare(Texture* texture, ShaderProgram* program, Blend blend, std::size_t count, const Rect& bounds);
    /// A program's own uniforms may be changed before the next picture.
    void flushIfCustom(const Batch& batch);
    void flush();
    void draw(const Batch& batch);
    void openSurface(const Rect& viewport, Size designSize, Color4 clearColor);
    void applyClip();

    std::vector<Batch> m_batches;  // those from m_open on are kept only for their storage
    std::size_t m_open = 0;

    int m_groupDepth = 0;
    std::vector<Held> m_held;
    std::vector<GpuVertex> m_heldVertices;
    std::vector<Kind> m_kinds;
    std::vector<std::size_t> m_memberStarts{0};  // into m_held
    std::vector<std::size_t> m_cursors;

    RefPtr<Texture> m_white;
    const Texture* m_lastDrawn = nullptr;  // only compared, for the statistics
    bool m_marksStencil = false;           // nothing is painted, so any texture will do
    Surface m_surface;
    RenderStats m_stats;
};

}  // namespace engine
