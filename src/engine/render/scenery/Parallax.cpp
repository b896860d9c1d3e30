/*
 * Computes a layer's transform from the view's centre, a factor for each axis and a steady drift
 * over time, and sets it on the painter.
 */
#include "engine/render/scenery/Parallax.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Parallax::Load(Fields& fields) {
    fields.Read("Parallax", _factor.x);
    fields.Read("ParallaxY", _factor.y);
    fields.Read("Drift", _drift);
}

Mat4 Parallax::Apply(Painter& painter, const Component& owner) const {
    const Rect view = painter.VisibleRect();
    // With a factor of 0.25 and the view centred at x = 100, the layer shifts by 75 and so appears
    // to move only 25.
    const Vec2 shift = view.Center() * (Vec2(1) - _factor) + Vec2(_drift * owner.GetEngine().Clock().Time(), 0);
    const Mat4 layer = PlaneTransform(shift, 0, Vec2(1)) * owner.Transform().Matrix();
    painter.SetTransform(layer);
    return layer;
}

} // namespace engine
