#pragma once

#include "engine/base/Math.h"

namespace engine {

class Painter;
class Random;
class Sprite;
struct ParticleSettings;

/// One particle, in the space in which its system simulates.
struct Particle {
    /// `emitter` leads from the system's object into that space.
    static Particle Born(const ParticleSettings& settings, const Mat4& emitter, Random& random);

    void Advance(const ParticleSettings& settings, float seconds);
    void Draw(Painter& painter, const ParticleSettings& settings, const Mat4& spaceToWorld) const;

    const engine::Sprite* Sprite;
    engine::Color Color;
    Vec2 Position;
    Vec2 Velocity;
    float Scale; ///< the emitter's, at birth
    float Size;
    float Rotation;
    float Spin;
    float Phase; ///< radians; keeps neighbours from swaying and fluttering in step
    float Lifetime;
    float Age;
};

} // namespace engine
