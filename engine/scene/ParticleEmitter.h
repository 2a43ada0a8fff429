#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// Each "spread" is how far a particle may differ, either way, from the value before it.
struct ParticleSettings {
    float perSecond = 60;
    float life = 1;  // seconds
    float lifeSpread = 0;
    float speed = 50;  // points a second, in a random direction
    float speedSpread = 0;
    float pull = 0;   // acceleration toward where the particle was born
    float swirl = 0;  // acceleration round that point, anticlockwise
    float startSize = 32;
    float endSize = 32;
    Color4 startColor;
    Color4 endColor = colors::Transparent;
};

/// Gives off glowing dots for as long as it is on stage. They stay behind when it moves.
class ParticleEmitter : public Node {
public:
    static ParticleEmitter* create(const ParticleSettings& settings);
    /// A blue whirl with a bright core.
    static ParticleEmitter* createGalaxy();

    explicit ParticleEmitter(const ParticleSettings& settings);
    ~ParticleEmitter() override;

    int particleCount() const { return static_cast<int>(m_particles.size()); }

protected:
    void onStageChanged(bool onStage) override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 birthplace;  // in the parent's space
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
    };

    void emit(Vec2 birthplace);

    ParticleSettings m_settings;
    RefPtr<Texture> m_dot;
    std::vector<Particle> m_particles;
    Vec2 m_lastPosition;
    float m_owed = 0;  // the fraction of a particle left over from the last frame
};

}  // namespace engine
