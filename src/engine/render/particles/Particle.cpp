/*
 * Creates a particle from random draws within the settings, moves it in steps and draws it. Born
 * copies the drawn values into the particle, while Advance and Draw consult the settings again on
 * each call, so a change to gravity or a ramp also reaches living particles.
 */
#include "engine/render/particles/Particle.h"

#include "engine/base/Random.h"
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSettings.h"

namespace engine {
namespace {

constexpr float FullTurn = 2 * Pi;
constexpr float SwaysPerSecond = 0.8f;

} // namespace

Particle Particle::Born(const ParticleSettings& settings, const Mat4& emitter, Random& random) {
    const float angle = glm::radians(settings.Direction.At(random.Value()));
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 inBox = (Vec2{random.Value(), random.Value()} - 0.5f) * settings.Box;
    // The length of the emitter's first axis stands for its whole scale, so sizes, gravity and
    // sway assume even scaling.
    const float scale = glm::length(Vec3(emitter[0]));
    // Initialisers run in the order written, so reordering the fields changes which random value
    // each one gets. The fourth component, 1 for the position and 0 for the velocity, lets only
    // the position take on the emitter's translation.
    return {
        .Sprite = random.Pick(settings.Sprites),
        .Color = random.Pick(settings.Colors),
        .Position = emitter * glm::vec4(inBox + direction * settings.Radius.At(random.Value()), 0, 1),
        .Velocity = emitter * glm::vec4(direction * settings.Speed.At(random.Value()), 0, 0),
        .Scale = scale,
        .Size = settings.Size.At(random.Value()) * scale,
        .Rotation = settings.Rotation.At(random.Value()),
        .Spin = settings.Spin.At(random.Value()),
        .Phase = random.Value() * FullTurn,
        .Lifetime = settings.Lifetime.At(random.Value()),
        .Age = 0,
    };
}

void Particle::Advance(const ParticleSettings& settings, float seconds) {
    // Dividing slows the particle without ever turning it back: a drag of 2 over one second leaves
    // a third of the speed, where subtracting that share would reverse it.
    Velocity = (Velocity + settings.Gravity * Scale * seconds) / (1 + settings.Drag * seconds);
    Position += Velocity * seconds;
    Rotation += Spin * seconds;
    Age += seconds;
}

void Particle::Draw(Painter& painter, const ParticleSettings& settings, const Mat4& spaceToWorld) const {
    const float life = Age / Lifetime;
    // Sway shifts only the drawn place; Position and Velocity know nothing of it.
    const Vec2 place = Position + Vec2(settings.Sway * Scale * std::sin(Phase + Age * SwaysPerSecond * FullTurn), 0);
    const float heading = settings.IsAligned ? glm::degrees(std::atan2(Velocity.y, Velocity.x)) : 0;
    // Scaled so that Size is the width: a sprite of 2 by 1 at size 0.5 is drawn 0.5 by 0.25 before
    // the ramp. Stretch then lengthens the width alone.
    Vec2 size = Sprite->Size() / Sprite->Size().x * Size * settings.SizeOverLife.Evaluate(life);
    size.x += settings.Stretch * glm::length(Velocity);
    if (settings.Flutter > 0)
        size.y *= std::cos(Phase + Age * settings.Flutter * FullTurn);
    engine::Color color = Color * settings.ColorOverLife.Evaluate(life);
    color.A *= settings.AlphaOverLife.Evaluate(life);
    painter.SetTransform(spaceToWorld * PlaneTransform(place, heading + Rotation, Vec2(1)));
    painter.DrawSprite(*Sprite, Sprite->RectAroundPivot(size), color);
}

} // namespace engine
