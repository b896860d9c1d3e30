#include "engine/render/effects/Light.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float GrowthPerIntensity = 0.3f;
constexpr float HeartShare = 0.45f; ///< of the radius

} // namespace

void Light::Draw(Painter& painter) {
    const Vec2 reach(_radius * (1 + (_intensity - 1) * GrowthPerIntensity));
    painter.SetTransform(Transform().Matrix());
    // Adding light to a pale sky would only whiten it, so the halo covers and only the heart adds.
    painter.DrawSprite(*_sprite, {-reach, reach * 2.0f}, _color.WithAlpha(_color.A * std::min(_intensity, 1.0f)));
    painter.SetAdditive(true);
    painter.DrawSprite(*_sprite, {-reach * HeartShare, reach * HeartShare * 2.0f},
                       {1, 1, 1, _color.A * _intensity / 2});
}

void Light::Load(Fields& fields) {
    Drawable::Load(fields);
    fields.Require("Sprite", _sprite);
    fields.Read("Color", _color);
    fields.Read("Radius", _radius);
    fields.Read("Intensity", _intensity);
}

} // namespace engine
