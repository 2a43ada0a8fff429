// The batch, and the shapes that go into it. Frames, clips and read-back are in RendererSurface.cpp.
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <limits>

#include "engine/render/Gl.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

// Indices have 16 bits, so a batch holds up to 65535 vertices, the last of them at index 65534.
constexpr std::size_t kBatchLimit = std::numeric_limits<std::uint16_t>::max();
// How many batches a picture looks back over for one to join: enough for a list's rows of frames, icons and texts.
constexpr std::size_t kLookBack = 64;
// Stands for no limit, both as the start of a search for the smallest and largest and as the
// extent of bounds that are not known.
constexpr float kFar = 1e9f;

// Where the triangles may fall, in design coordinates. Behind the eye, anywhere.
Rect boundsOf(const auto& corners) {
    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    for (const auto& corner : corners) {
        // Written as a negation so that a NaN ends here too. Such bounds reach over everything in
        // practice, so the picture is never moved back past another batch.
        if (!(corner.w > 0)) return {-kFar, -kFar, 2 * kFar, 2 * kFar};
        // The same division that the GPU does later, so that the bounds match what is seen under
        // perspective.
        const Vec2 point{corner.x / corner.w, corner.y / corner.w};
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Covers the gap between the two as well. An overlap found in that gap can cost an extra batch,
// but does not spoil the drawing order.
Rect unionOf(const Rect& one, const Rect& other) {
    const float minX = std::min(one.minX(), other.minX());
    const float minY = std::min(one.minY(), other.minY());
    return {minX, minY, std::max(one.maxX(), other.maxX()) - minX, std::max(one.maxY(), other.maxY()) - minY};
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DestinationColor: return GL_DST_COLOR;
        case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

// Where a piece of `box` goes when the box is flipped.
Rect flippedWithin(const Rect& box, Rect piece, const Paint& paint) {
    // Mirrors the piece's place about the middle of the box: in a box from 0 to 100, a piece at
    // 10..30 goes to 70..90.
    if (paint.flipX) piece.origin.x = box.minX() + box.maxX() - piece.maxX();
    if (paint.flipY) piece.origin.y = box.minY() + box.maxY() - piece.maxY();
    return piece;
}

// The four edges of a nine-patch's three bands along one axis.
using Edges = std::array<float, 4>;

// The outer bands keep their size, unless there is no room even for them.
Edges stretched(const Edges& source, float start, float length) {
    // Takes the source to start at 0. Edges 0, 10, 90, 100 put into a length of 50 give 0, 10, 40,
    // 50: only the middle shrinks. Into a length of 10 the squeeze is 0.5, which gives 0, 5, 5, 10
    // and leaves the middle empty.
    const float before = source[1];
    const float after = source[3] - source[2];
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

Rect cell(const Edges& xs, const Edges& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

// One white pixel takes the place of a missing texture, so plain shapes go through the same
// batches as pictures.
Renderer::Renderer() : m_white(makeRef<Texture>(Image(1, 1, colors::White))) {}

Renderer::~Renderer() = default;

void Renderer::drawRect(const DrawState& state, const Rect& box, Color4 color) {
    // All corners share one texture coordinate, which is enough for a texture of a single pixel.
    drawBox({state.transform, state.tint * color}, nullptr, box, {}, {}, {});
}

void Renderer::drawTexture(const DrawState& state, Texture* texture, const Rect& region, const Rect& box,
                           const Paint& paint) {
    const Size size = (texture ? texture : m_white.get())->size();
    // Rows of the region count downwards while the box runs up, so the lower left corner takes
    // maxY. The region 0, 0, 32, 32 of a 64 by 64 texture runs from 0, 0.5 at the lower left to
    // 0.5, 0 at the upper right.
    drawBox(state, texture, box, {region.minX() / size.width, region.maxY() / size.height},
            {region.maxX() / size.width, region.minY() / size.height}, paint);
}

void Renderer::drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& box, const Paint& paint) {
    drawFramePart(state, frame, {{}, frame.size()}, box, paint);
}

void Renderer::drawFramePart(const DrawState& state, const SpriteFrame& frame, const Rect& part, const Rect& box,
                             const Paint& paint) {
    // Only what lies within content() is drawn; the rest of the part leaves its share of the box
    // blank.
    const Rect shown = part.intersection(frame.content());
    // Also keeps the divisions below from a zero: a part without width or height has an empty
    // intersection.
    if (shown.isEmpty()) return;
    const float scaleX = box.size.width / part.size.width;
    const float scaleY = box.size.height / part.size.height;
    // With the part 0, 0, 100, 100, the content 20, 10, 50, 60 and a box of 200 by 100 at the
    // origin, the piece is 40, 10, 100, 60.
    const Rect piece{box.minX() + (shown.minX() - part.minX()) * scaleX,
                     box.minY() + (shown.minY() - part.minY()) * scaleY, shown.size.width * scaleX,
                     shown.size.height * scaleY};
    // A flip takes two steps: the piece moves to the mirrored place here, and drawBox() mirrors
    // the picture inside it.
    drawBox(state, frame.texture(), flippedWithin(box, piece, paint), frame.textureCoordinates(shown.origin),
            frame.textureCoordinates({shown.maxX(), shown.maxY()}), paint);
}

void Renderer::drawNinePatch(const DrawState& state, const SpriteFrame& frame, const Rect& center, const Rect& box,
                             const Paint& paint) {
    if (box.isEmpty()) return;
    const auto [width, height] = frame.size();
    // A centre that reaches past the frame is cut to it, and one with nothing left gives way to
    // the frame's own.
    Rect middle = center.intersection({{}, frame.size()});
    if (middle.isEmpty()) middle = frame.centerRect();

    const Edges fromX{0, middle.minX(), middle.maxX(), width};
    // The centre counts its rows from the top, the parts of a frame from the bottom. With a height
    // of 100 and a centre from 20 to 70, the edges are 0, 30, 80, 100.
    const Edges fromY{0, height - middle.maxY(), height - middle.minY(), height};
    const Edges toX = stretched(fromX, box.minX(), box.size.width);
    const Edges toY = stretched(fromY, box.minY(), box.size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The cell changes places with its mirror image in the box, and the same paint then
            // flips what is in it. Bands without size are dropped further on.
            drawFramePart(state, frame, cell(fromX, fromY, column, row),
                          flippedWithin(box, cell(toX, toY, column, row), paint), paint);
        }
    }
}

void Renderer::drawBox(const DrawState& state, Texture* texture, const Rect& box, Vec2 lowerLeftUv, Vec2 upperRightUv,
                       const Paint& paint) {
    if (box.isEmpty()) return;
    if (paint.flipX) std::swap(lowerLeftUv.x, upperRightUv.x);
    if (paint.flipY) std::swap(lowerLeftUv.y, upperRightUv.y);
    const Color4 color = state.tint.premultiplied();
    const Transform& t = state.transform;
    // Lower left, lower right, upper left, upper right: put() builds its two triangles on this
    // order.
    appendQuad(texture, paint,
               {place(t, box.origin, lowerLeftUv, color),
                place(t, {box.maxX(), box.minY()}, {upperRightUv.x, lowerLeftUv.y}, color),
                place(t, {box.minX(), box.maxY()}, {lowerLeftUv.x, upperRightUv.y}, color),
                place(t, {box.maxX(), box.maxY()}, upperRightUv, color)});
}

void Renderer::drawQuad(const DrawState& state, Texture* texture, const std::array<Vertex, 4>& corners,
                        const Paint& paint) {
    // The corners must come in the order that drawBox() uses, or the two triangles will not make
    // up the quad.
    appendQuad(
        texture, paint,
        {place(state, corners[0]), place(state, corners[1]), place(state, corners[2]), place(state, corners[3])});
}

void Renderer::drawTriangles(const DrawState& state, Texture* texture, std::span<const Vertex> vertices,
                             const Paint& paint) {
    Batch* batch = nullptr;
    // One or two vertices left over at the end are ignored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        const std::array corners{place(state, vertices[0]), place(state, vertices[1]), place(state, vertices[2])};
        batch = add(texture, paint, corners);
    }
    // Flushed once after the last triangle, so that triangles with a custom program can still
    // share a batch. There is no batch when the triangles were held.
    if (batch) flushIfCustom(*batch);
}

// Groups

void Renderer::beginMembers() {
    // Members may be drawn in a changed order among themselves, so the look must not depend on one
    // lying over another. A group inside a group belongs to the outer one's current member.
    ++m_groupDepth;
}

void Renderer::nextMember() {
    // A member that drew nothing gets no entry of its own. The list must have at least one entry
    // here; releaseHeld() leaves it with a single 0.
    if (m_groupDepth == 1 && m_memberStarts.back() != m_held.size()) m_memberStarts.push_back(m_held.size());
}

void Renderer::endMembers() {
    // A call without a matching beginMembers() is ignored.
    if (m_groupDepth > 0 && --m_groupDepth == 0) releaseHeld();
}

// Round after round, one kind of picture: every member's next pictures of that kind, in the members' order, so that
// each member's own come out in their order. A kind that no member has further on goes first, as it will not be
// wanted again; then the kind that leads the most members, and then the first member's.
void Renderer::releaseHeld() {
    // Two rows that each hold a frame, an icon and a text come out as both frames, both icons and
    // both texts: three runs instead of six.
    const std::size_t members = m_memberStarts.size();
    // Each cursor stands at its member's first picture that is not yet released.
    m_cursors.assign(m_memberStarts.begin(), m_memberStarts.end());
    const auto endOf = [&](std::size_t member) {
        return member + 1 < members ? m_memberStarts[member + 1] : m_held.size();
    };
    for (std::size_t left = m_held.size(), first = 0; left > 0;) {
        // `left` is not reset: it counts the kind's pictures still held over all rounds.
        for (Kind& kind : m_kinds) kind.leading = kind.leadingMembers = 0;
        while (m_cursors[first] == endOf(first)) ++first;
        for (std::size_t member = first; member < members; ++member) {
            std::size_t next = m_cursors[member];
            if (next == endOf(member)) continue;
            Kind& kind = m_kinds[m_held[next].kind];
            if (kind.leadingMembers++ == 0) kind.firstMember = member;
            // Counts the whole run at the front of this member. When the runs add up to `left`,
            // this round uses the kind up.
            for (const std::uint32_t leader = m_held[next].kind; next < endOf(member) && m_held[next].kind == leader;) {
                ++next;
                ++kind.leading;
            }
        }
        const auto better = [](const Kind& one, const Kind& other) {
            if (other.leadingMembers == 0) return true;
            if (one.leadingMembers == 0) return false;
            const bool oneEnds = one.leading == one.left;
            const bool otherEnds = other.leading == other.left;
            if (oneEnds != otherEnds) return oneEnds;
            if (one.leadingMembers != other.leadingMembers) return one.leadingMembers > other.leadingMembers;
            // Settles every tie, as a member is led by one kind and so two leading kinds cannot
            // share their first member.
            return one.firstMember < other.firstMember;
        };
        std::uint32_t chosen = 0;
        for (std::uint32_t kind = 1; kind < m_kinds.size(); ++kind) {
            // A kind that leads nobody loses to one that does, so each round releases at least one
            // picture and the loop ends.
            if (!better(m_kinds[chosen], m_kinds[kind])) chosen = kind;
        }
        for (std::size_t member = first; member < members; ++member) {
            for (std::size_t& next = m_cursors[member]; next < endOf(member) && m_held[next].kind == chosen; ++next) {
                const Held& held = m_held[next];
                // Straight to put(), as add() would hold the picture again while the group is
                // open.
                put(held.texture, held.program, held.blend, std::span(m_heldVertices).subspan(held.first, held.count),
                    held.bounds);
                --left;
                --m_kinds[chosen].left;
            }
        }
    }
    m_held.clear();
    m_heldVertices.clear();
    m_kinds.clear();
    // After a release in the middle of a group, the rest of the current member counts as a new
    // first one.
    m_memberStarts.assign(1, 0);
}

void Renderer::hold(Texture* texture, ShaderProgram* program, Blend blend, std::span<const GpuVertex> corners,
                    const Rect& bounds) {
    auto kind = std::ranges::find_if(m_kinds, [&](const Kind& known) {
        return known.texture == texture && known.program == program && known.blend == blend;
    });
    if (kind == m_kinds.end()) kind = m_kinds.insert(kind, Kind{texture, program, blend});
    ++kind->left;
    // The kind is noted by its index, which stays right when the list of kinds grows. The vertex
    // offset is taken before the corners are appended below.
    m_held.push_back({texture, program, blend, static_cast<std::uint32_t>(m_heldVertices.size()),
                      static_cast<std::uint32_t>(corners.size()), static_cast<std::uint32_t>(kind - m_kinds.begin()),
                      bounds});
    m_heldVertices.insert(m_heldVertices.end(), corners.begin(), corners.end());
}

// The batch

Renderer::GpuVertex Renderer::place(const Transform& t, Vec2 p, Vec2 uv, Color4 premultiplied) {
    // The GPU divides by w, which keeps a picture straight under perspective.
    return {t.a * p.x + t.c * p.y + t.tx,
            t.b * p.x + t.d * p.y + t.ty,
            0,
            t.wx * p.x + t.wy * p.y + t.w,
            uv,
            premultiplied};
}

Renderer::GpuVertex Renderer::place(const DrawState& state, const Vertex& vertex) {
    // Tint and vertex colour are multiplied with straight alpha, and the alpha goes into the
    // channels once, at the end.
    return place(state.transform, vertex.position, vertex.uv, (state.tint * vertex.color).premultiplied());
}

bool Renderer::isOutOfSight(const std::array<GpuVertex, 4>& corners) const {
    const Rect& area = m_surface.clips.back().area;
    // One bit for each side: left, right, below, above. A bit survives only if all corners lie
    // beyond that side. A quad from -10 to 110 over an area from 0 to 100 has corners beyond both
    // left and right, but no common side, and is kept.
    int sidesAllBeyond = 0b1111;
    for (const GpuVertex& v : corners) {
        // Multiplies the edge by w instead of dividing the corner, so a corner with w at 0 or
        // below needs no case of its own.
        sidesAllBeyond &= (v.x < area.minX() * v.w) | (v.x > area.maxX() * v.w) << 1 | (v.y < area.minY() * v.w) << 2 |
                          (v.y > area.maxY() * v.w) << 3;
    }
    return sidesAllBeyond != 0;
}

void Renderer::appendQuad(Texture* texture, const Paint& paint, const std::array<GpuVertex, 4>& corners) {
    if (isOutOfSight(corners)) return;
    if (Batch* batch = add(texture, paint, corners)) flushIfCustom(*batch);
}

Renderer::Batch* Renderer::add(Texture* texture, const Paint& paint, std::span<const GpuVertex> corners) {
    if (!texture) texture = m_white;
    ShaderProgram* program = paint.program ? paint.program : ShaderCache::instance().standard();
    const Rect bounds = boundsOf(corners);
    // A program's own uniforms are set for the picture that follows, so that one cannot wait.
    if (m_groupDepth > 0 && !m_marksStencil) {
        if (!program->hasUniforms()) {
            hold(texture, program, paint.blend, corners, bounds);
            return nullptr;
        }
        // The held pictures were asked for earlier, so they enter the batches before this one.
        releaseHeld();
    }
    return &put(texture, program, paint.blend, corners, bounds);
}

Renderer::Batch& Renderer::put(Texture* texture, ShaderProgram* program, Blend blend,
                               std::span<const GpuVertex> corners, const Rect& bounds) {
    Batch& batch = prepare(texture, program, blend, corners.size(), bounds);
    // prepare() has made sure of the room, so this and the indices below fit in 16 bits.
    const auto first = static_cast<std::uint16_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    if (corners.size() == 4) {
        // The triangles share the diagonal between corners 1 and 2. With 8 vertices already there,
        // the indices are 8, 9, 10 and 10, 9, 11.
        for (const int corner : {0, 1, 2, 2, 1, 3}) batch.indices.push_back(static_cast<std::uint16_t>(first + corner));
    } else {
        for (int corner = 0; corner < 3; ++corner) batch.indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    return batch;
}

Renderer::Batch& Renderer::prepare(Texture* texture, ShaderProgram* program, Blend blend, std::size_t count,
                                   const Rect& bounds) {
    // Back past the batches that the picture does not overlap, and into the earliest that it can join: that leaves
    // the later ones free for what is drawn over it.
    Batch* joined = nullptr;
    for (std::size_t later = m_open; later > 0 && m_open - later < kLookBack; --later) {
        Batch& batch = m_batches[later - 1];
        // Tested before the overlap: a batch that the picture overlaps can still take it, since it
        // is drawn after what is already in there. Going back further would put it beneath that
        // batch.
        if (batch.texture.get() == texture && batch.program.get() == program && batch.blend == blend &&
            batch.vertices.size() + count <= kBatchLimit) {
            joined = &batch;
        }
        if (batch.bounds.intersects(bounds)) break;
    }
    if (joined) {
        // Later pictures are tested against these bounds, so they must cover the newcomer too.
        joined->bounds = unionOf(joined->bounds, bounds);
        return *joined;
    }
    // Batches past m_open are empty ones left by an earlier flush and are used again before a new
    // one is made.
    if (m_open == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_open++];
    batch.texture = texture;
    batch.program = program;
    batch.blend = blend;
    batch.bounds = bounds;
    return batch;
}

void Renderer::flushIfCustom(const Batch& batch) {
    // Draws the waiting batches along with this one, in order, before the caller can change the
    // uniforms for its next picture.
    if (batch.program->hasUniforms()) flush();
}

void Renderer::flush() {
    // Held pictures are not in a batch yet and would miss this flush. Releasing them may raise
    // m_open, so it comes before the loop.
    if (!m_held.empty()) releaseHeld();
    for (std::size_t index = 0; index < m_open; ++index) {
        Batch& batch = m_batches[index];
        draw(batch);
        batch.vertices.clear();
        batch.indices.clear();
        // An idle batch must not keep a texture or a program alive until it is used again.
        batch.texture.reset();
        batch.program.reset();
    }
    m_open = 0;
}

void Renderer::draw(const Batch& batch) {
    // When the program cannot be used the batch is skipped, and flush() still empties it.
    if (batch.indices.empty() || !batch.program->use(m_surface.projection.data())) return;
    if (!m_marksStencil) {
        batch.texture->bind();
        // The last texture is only compared here, to count the switches, and never read through.
        if (std::exchange(m_lastDrawn, batch.texture.get()) != batch.texture.get()) ++m_stats.textureSwitches;
    }
    glBlendFunc(toGl(batch.blend.source), toGl(batch.blend.destination));
    const GpuVertex& first = batch.vertices.front();
    // The pointers lead into the batch's own memory, so no array or element buffer may be bound.
    // GL has read the data when glDrawElements() returns, which lets flush() clear it right after.
    glVertexAttribPointer(gl::Position, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
    // GL_TRUE turns the bytes 0..255 into 0..1 for the shader.
    glVertexAttribPointer(gl::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glVertexAttribPointer(gl::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT, batch.indices.data());

    ++m_stats.drawCalls;
    m_stats.triangles += static_cast<int>(batch.indices.size() / 3);
}

}  // namespace engine
