/*
 * Keeps a short list of stains, each with a random sprite and a matrix relative to the object, and
 * draws them oldest first. Clear with a positive time only sets fade rates; Update then lowers the
 * alphas and erases what has reached zero.
 */
#include "engine/render/effects/Splatter.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr std::size_t MaxStains = 32;

} // namespace

void Splatter::Spawn(Vec2 position, Vec2 direction) {
    Random& random = GetEngine().Renderer().EffectRandom();
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
    const Mat4 inWorld = PlaneTransform(position, degrees, Vec2(_scale.At(random.Value())));
    // When the list is full the oldest stain makes room.
    if (_stains.size() == MaxStains)
        _stains.erase(_stains.begin());
    // Taking the object's matrix out here lets Draw put the current one back in, so the stain
    // follows the object.
    _stains.push_back({random.Pick(_sprites), glm::inverse(Transform().Matrix()) * inWorld});
}

void Splatter::Clear(float seconds) {
    if (seconds <= 0)
        _stains.clear();
    // The rate comes from the present alpha, so all stains vanish together: 0.5 over 2 seconds
    // gives 0.25 per second. Stains spawned later keep a rate of 0.
    for (Stain& stain : _stains)
        stain.FadeRate = stain.Alpha / seconds;
}

void Splatter::Draw(Painter& painter) {
    for (const Stain& stain : _stains) {
        painter.SetTransform(Transform().Matrix() * stain.Placement);
        painter.DrawSprite(*stain.Sprite, stain.Sprite->RectAroundPivot(stain.Sprite->WorldSize()),
                           _color.WithAlpha(_color.A * stain.Alpha));
    }
}

void Splatter::Load(Fields& fields) {
    Drawable::Load(fields);
    _sprites = RequireSprites(fields);
    fields.Read("Color", _color);
    fields.Read("Scale", _scale);
}

void Splatter::Update() {
    for (Stain& stain : _stains)
        stain.Alpha -= stain.FadeRate * GetEngine().Clock().DeltaTime();
    std::erase_if(_stains, [](const Stain& stain) { return stain.Alpha <= 0; });
}

void Splatter::OnDisable() {
    Drawable::OnDisable();
    _stains.clear();
}

} // namespace engine
