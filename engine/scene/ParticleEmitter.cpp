/*
 * Simulates and draws short-lived glowing dots. Going on stage schedules update(), which moves and
 * ages the particles, drops the expired ones and adds new ones; draw() works out size and colour
 * from age. A particle keeps its birthplace in the parent's space and its offset from there, so
 * moving the emitter does not carry it along. The particles of an emitter share one texture, made
 * in the constructor.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kDotSize = 32;

Image softDot() {
    Image dot(kDotSize, kDotSize);
    const float radius = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // Measured from the pixel's centre, hence the half steps. Glow falls from the middle
            // to 0 at the radius of 16, and max() clears the corners beyond it. At distance 8 it
            // is 0.5, and squaring makes the alpha 63.
            const float glow = std::max(0.0f, 1 - Vec2{x + 0.5f, y + 0.5f}.distanceTo({radius, radius}) / radius);
            dot.at(x, y) = {colors::White, static_cast<int>(255 * glow * glow)};
        }
    }
    return dot;
}

float vary(float value, float spread) {
    return value + spread * random::between(-1, 1);
}

Color4 mix(Color4 from, Color4 to, float t) {
    // Works in int, where b - a may be negative: from 210 to 0 at t = 0.5 gives 105.
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ParticleEmitter* ParticleEmitter::create(const ParticleSettings& settings) {
    return make<ParticleEmitter>(settings);
}

ParticleEmitter* ParticleEmitter::createGalaxy() {
    return create({.perSecond = 180,
                   .life = 0.7f,
                   .lifeSpread = 0.25f,
                   .speed = 95,
                   .speedSpread = 45,
                   .pull = 170,
                   .swirl = 220,
                   .startSize = 72,
                   .endSize = 18,
                   .startColor = {55, 105, 255, 210},
                   .endColor = {150, 70, 255, 0}});
}

ParticleEmitter::ParticleEmitter(const ParticleSettings& settings)
    : m_settings(settings), m_dot(Texture::create(softDot())) {}

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::onStageChanged(bool onStage) {
    // Leaving needs no step here, because the node's timers are paused off stage.
    if (onStage) scheduleUpdate();
}

void ParticleEmitter::update(float seconds) {
    // With no live particles there is no trail to continue, so a move made meanwhile leaves no
    // streak.
    if (m_particles.empty()) m_lastPosition = position();

    for (Particle& particle : m_particles) {
        const float distance = particle.offset.length();
        // A newborn particle sits at offset zero, which has no direction and would divide by zero.
        const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2{};
        // The quarter turn of outward points anticlockwise and carries the swirl; the pull works
        // against outward.
        particle.velocity += (Vec2{-outward.y, outward.x} * m_settings.swirl - outward * m_settings.pull) * seconds;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Births are spread along the way travelled, so that a fast emitter leaves a trail and not a row of puffs.
    m_owed += m_settings.perSecond * std::min(seconds, m_settings.life);
    // Whole particles are born now and the fraction waits: 180 a second over 0.016 s owes 2.88, so
    // 2 appear and 0.88 is kept. Capping the time at one life limits the burst after a long frame.
    const int births = static_cast<int>(m_owed);
    m_owed -= births;
    // Four births fall at a quarter, half, three quarters and the end of the way. With none, the
    // loop does not run and nothing is divided by zero.
    for (int i = 1; i <= births; ++i) emit(m_lastPosition + (position() - m_lastPosition) * i / births);
    m_lastPosition = position();
}

void ParticleEmitter::emit(Vec2 birthplace) {
    const float angle = random::between(0, 2 * std::numbers::pi_v<float>);
    const float speed = vary(m_settings.speed, m_settings.speedSpread);
    m_particles.push_back({.birthplace = birthplace,
                           .velocity = Vec2{std::cos(angle), std::sin(angle)} * speed,
                           .life = vary(m_settings.life, m_settings.lifeSpread)});
}

void ParticleEmitter::draw(Renderer& renderer, const DrawState& state) {
    // Birthplaces are in the parent's space, but state.transform expects this node's, so its own
    // placement is undone first. Offsets are added afterwards and do turn and scale with the node.
    const Transform fromParent = transformToParent().inverse();
    for (const Particle& particle : m_particles) {
        // A lifeSpread larger than life can give a lifetime of zero or less, for which t has no
        // meaning.
        if (particle.life <= 0) continue;
        const float t = particle.age / particle.life;
        const float side = std::lerp(m_settings.startSize, m_settings.endSize, t);
        const Size size{side, side};
        const Vec2 center = fromParent.apply(particle.birthplace) + particle.offset;
        const DrawState tinted{state.transform, state.tint * mix(m_settings.startColor, m_settings.endColor, t)};
        renderer.drawTexture(tinted, m_dot, {{}, m_dot->size()}, {center - size.center(), size}, {Blend::additive()});
    }
}

}  // namespace engine
