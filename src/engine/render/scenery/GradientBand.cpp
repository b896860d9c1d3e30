/*
 * Draws one quad, as two triangles, between each pair of neighbouring stops, stretched over the
 * visible width. Heights and colours come straight from the stops, and the vertices are rebuilt on
 * every draw because the visible rectangle can change.
 */
#include "engine/render/scenery/GradientBand.h"

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void GradientBand::Draw(Painter& painter) {
    painter.SetTransform(Transform().Matrix());
    const Rect visible = painter.VisibleRect();
    std::vector<PaintVertex> vertices;
    // Starting at 1 gives each stop a predecessor. Three stops make two quads, and fewer than two
    // make none.
    for (std::size_t i = 1; i < _stops.Keys.size(); ++i) {
        const auto corner = [&](float x, std::size_t stop) {
            return PaintVertex{{x, _stops.Keys[stop].Time}, _stops.Keys[stop].Value};
        };
        vertices.insert(vertices.end(),
                        {corner(visible.Min().x, i - 1), corner(visible.Max().x, i - 1), corner(visible.Max().x, i),
                         corner(visible.Min().x, i - 1), corner(visible.Max().x, i), corner(visible.Min().x, i)});
    }
    painter.DrawTriangles(vertices);
}

void GradientBand::Load(Fields& fields) {
    Drawable::Load(fields);
    fields.Read("Stops", _stops);
}

} // namespace engine
