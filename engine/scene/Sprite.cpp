/*
 * Turns each way of giving a sprite a picture, by file, frame name, texture or region, into one
 * setFrame() call, which stores the frame and takes its size. The texture is reached through the
 * frame.
 */
#include "engine/scene/Sprite.h"

#include "engine/io/FrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().load(file));
}

Sprite* Sprite::createWithFrame(const std::string& frameName) {
    return createWithFrame(FrameCache::instance().get(frameName));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    auto* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithFrame(SpriteFrame::create(texture));
}

Sprite::Sprite() {
    setAnchor(anchors::Center);
}

Sprite::~Sprite() = default;

void Sprite::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    // A new frame replaces any size set before, so a stretched sprite must be given its size
    // again.
    setSize(frame ? frame->size() : Size{});
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(FrameCache::instance().get(frameName));
}

void Sprite::setFile(const std::string& file) {
    setTexture(TextureCache::instance().load(file));
}

Texture* Sprite::texture() const {
    return m_frame ? m_frame->texture() : nullptr;
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::create(texture));
}

void Sprite::setTextureRegion(const Rect& region) {
    setFrame(SpriteFrame::create(texture(), region));
}

ShaderProgram* Sprite::program() const {
    return m_program ? m_program.get() : ShaderCache::instance().standard();
}

void Sprite::setProgram(ShaderProgram* program) {
    m_program = program;
}

Paint Sprite::paint() const {
    // Passes the program as it was set, null included; only program() puts the standard one in its
    // place.
    return {m_blend, m_program, m_flipX, m_flipY};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    // The target is the local bounds, not the frame's size, which is how a sprite given another
    // size stretches.
    if (m_frame) renderer.drawFrame(state, *m_frame, localBounds(), paint());
}

}  // namespace engine
