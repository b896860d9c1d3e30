#pragma once

#include <vector>

#include "engine/render/Ramp.h"
#include "engine/scene/Layers.h"

namespace engine {

class Fields;
class Sprite;

struct ParticleBurst {
    void Load(Fields& fields);

    float Time = 0;
    FloatRange Count;
};

/// What a `ParticleSystem` emits. Lengths are in its object's local units, angles in degrees counter-clockwise from
/// the right, times in seconds. Each particle draws its own value from every range.
struct ParticleSettings {
    void Load(Fields& fields);

    float Duration = 1;
    bool Loops = false;
    bool PlaysOnEnable = false;
    bool Prewarms = false;         ///< starts as if it had been running for a lifetime
    bool DeactivatesAtEnd = false; ///< switches its object off once it and its children have died out
    bool IsUnscaled = false;
    bool IsLocal = false; ///< particles move with the object instead of staying in the world
    int MaxParticles = 200;

    float Rate = 0;             ///< per second
    float RateOverDistance = 0; ///< per world unit travelled
    std::vector<ParticleBurst> Bursts;

    Vec2 Box{};        ///< the size of the area in which particles are born
    FloatRange Radius; ///< added to that, along the direction of flight
    FloatRange Direction{0, 360};
    FloatRange Speed;
    FloatRange Lifetime{1, 1};
    FloatRange Size{0.2f, 0.2f}; ///< the width; the height follows the sprite's shape
    FloatRange Rotation;
    FloatRange Spin;
    std::vector<const Sprite*> Sprites;
    std::vector<Color> Colors{Color{}};

    Vec2 Gravity{};
    float Drag = 0;         ///< per second
    float Sway = 0;         ///< how far a particle swings from side to side
    float Flutter = 0;      ///< flips per second, as of confetti
    bool IsAligned = false; ///< the sprite's right side points along the flight
    float Stretch = 0;      ///< seconds of flight added to the width
    Ramp<float> SizeOverLife{1};
    Ramp<float> AlphaOverLife{1};
    Gradient ColorOverLife;
    bool IsAdditive = false;

    LayerMask CollidesWith{};
    float Bounce = 0; ///< the share of speed kept; at 0 a particle ends where it hits
};

} // namespace engine
