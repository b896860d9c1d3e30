/*
 * Records where the object is after each step of time, drops marks older than the lifetime and
 * draws the rest as one stroke. LateUpdate keeps the marks oldest first, and Draw walks them
 * backwards so that widths and colours start at the head.
 */
#include "engine/render/lines/TrailRenderer.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TrailRenderer::Draw(Painter& painter) {
    if (_marks.size() < 2 || _marks.front().Age == 0)
        return;
    std::vector<StrokePoint> points;
    for (const Mark& mark : _marks | std::views::reverse) {
        // Measured against the oldest mark, not the lifetime, so even a trail just begun shows its
        // ramps in full.
        const float along = mark.Age / _marks.front().Age;
        points.push_back({mark.Position, _widths.Evaluate(along), _colors.Evaluate(along)});
    }
    painter.SetAdditive(_isAdditive);
    _stroke.Draw(painter, points, {});
}

void TrailRenderer::Load(Fields& fields) {
    Drawable::Load(fields);
    fields.Read("Time", _lifetime);
    fields.Read("Width", _widths);
    fields.Read("Color", _colors);
    fields.Read("Additive", _isAdditive);
    fields.Read("Unscaled", _isUnscaled);
}

void TrailRenderer::LateUpdate() {
    const float seconds = _isUnscaled ? GetEngine().Clock().UnscaledDeltaTime() : GetEngine().Clock().DeltaTime();
    // While the clock stands still the trail freezes, and no marks pile up on one spot.
    if (seconds == 0)
        return;
    for (Mark& mark : _marks)
        mark.Age += seconds;
    std::erase_if(_marks, [this](const Mark& mark) { return mark.Age > _lifetime; });
    _marks.push_back({Transform().Position(), 0});
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

} // namespace engine
