/*
 * Turns an object into one flying shard: it cuts the sprite to an outline, fits the light and the
 * collider to it, and gives the body velocity, impulse and spin. A finite blink sequence then
 * serves as its lifetime, since its completion destroys the object. The randomness comes from the
 * renderer's effect generator.
 */
#include "vehicle/flasher/FlasherPiece.h"

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/CircleCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr engine::Vec2 ImpulseLimitRange{15, 20};
/// An impulse below this gets at least `WeakImpulseLift` along both axes.
constexpr float WeakImpulse = 5;
constexpr float WeakImpulseLift = 0.3f;
constexpr int MinTorque = 10;
constexpr int MaxTorque = 50;

constexpr engine::Vec2 BlinkIntensityRange{0.4f, 1};
constexpr engine::Vec2 BlinkRiseRange{0.2f, 0.5f};
constexpr engine::Vec2 BlinkFallRange{0.5f, 1};
// A pass takes 0.7 to 1.5 s, so eight of them keep a piece alive for 5.6 to 12 s.
constexpr int BlinkLoops = 8;

float Draw(engine::Random& random, engine::Vec2 range) {
    return random.Range(range.x, range.y);
}

} // namespace

void FlasherPiece::Launch(std::vector<engine::Vec2> outline, const Blast& blast) {
    auto& sprite = Object().RequireComponent<engine::SpriteRenderer>();
    // The outline has to be set before the bounds are read, because the light, the collider and
    // the throw are all placed by the piece's own rectangle.
    sprite.SetPiece(std::move(outline));
    const engine::Rect rect = sprite.LocalBounds();
    _light->Transform().SetLocalPosition(rect.Center());

    auto& collider = Object().RequireComponent<engine::CircleCollider>();
    // Half the longer side: a piece of 0.4 by 0.2 gets a radius of 0.2.
    collider.SetRadius(std::max(rect.Size.x, rect.Size.y) / 2);
    collider.SetOffset(rect.Center());

    const engine::Vec2 direction = engine::Normalized(rect.Center() + Transform().InverseTransformPoint(blast.Point));
    auto& body = Object().RequireComponent<engine::RigidBody>();
    // Set before the impulse, which adds to it; the other way round the throw would be
    // overwritten.
    body.SetVelocity(blast.Velocity * _keptVelocity);
    // The impulse is drawn in the piece's local axes, so it is turned by the object's angle into
    // the world.
    body.AddImpulse(engine::Rotated(DrawImpulse(direction, blast), Transform().Angle()));
    body.AddTorqueImpulse(static_cast<float>(Random().Range(MinTorque, MaxTorque)));
    StartBlinking();
}

void FlasherPiece::Load(engine::Fields& fields) {
    fields.Require("Light", _light);
    fields.Read("KeptVelocity", _keptVelocity);
}

// Keeps only the horizontal part of `direction` and draws the vertical part at random. The speed
// factor is at least 1, so a standing vehicle still throws its pieces with the plain `Force`.
engine::Vec2 FlasherPiece::DrawImpulse(engine::Vec2 direction, const Blast& blast) {
    const float speedFactor = std::max(glm::length(blast.Velocity), 1.0f);
    const engine::Vec2 impulse = engine::Vec2(direction.x, Random().Range(-1.0f, 1.0f)) * blast.Force * speedFactor;
    // The cap is drawn anew for each piece: an impulse of 24 may be cut to 17, while one of 9
    // keeps its length.
    const float length = std::min(glm::length(impulse), Draw(Random(), ImpulseLimitRange));
    // The cap is never below 15, so a length under 5 means that the impulse itself is weak. The
    // maximum is taken per axis: (-2, 1) becomes (0.3, 1). A zero impulse also ends here and is
    // never normalized.
    return length < WeakImpulse ? glm::max(impulse, WeakImpulseLift) : engine::Normalized(impulse) * length;
}

void FlasherPiece::StartBlinking() {
    engine::Tweens& tweens = GetEngine().Tweens();
    const auto intensity = engine::ValueOf(*_light, &engine::Light::Intensity, &engine::Light::SetIntensity);
    // Peak and durations are drawn once per piece, so its passes are alike while pieces differ
    // from one another.
    const float peak = Draw(Random(), BlinkIntensityRange);
    tweens.Sequence()
        .Append(tweens.To<float>(intensity, peak, Draw(Random(), BlinkRiseRange)))
        .Append(tweens.To<float>(intensity, 0, Draw(Random(), BlinkFallRange)))
        .SetLoops(BlinkLoops, engine::LoopType::Yoyo)
        .SetTarget(*this)
        .OnComplete([this] { Object().Destroy(); });
}

engine::Random& FlasherPiece::Random() {
    return GetEngine().Renderer().EffectRandom();
}

} // namespace game
