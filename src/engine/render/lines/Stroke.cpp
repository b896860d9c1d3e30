/*
 * Draw thins the points, cuts the line at sharp bends into runs and sends all their triangles to
 * the painter in one call. AddRun places a section at each point and joins neighbouring sections
 * with either feathered or textured quads, adding caps where needed. The helpers rely on the pixel
 * size and visible rectangle that Draw stores first. The runs are views into _points, which must
 * not change while they are being built.
 */
#include "engine/render/lines/Stroke.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float ShortestSegment = 2; ///< pixels
constexpr float FeatherWidth = 1.2f; ///< pixels
/// The cosine of the sharpest bend that is mitred; at a sharper one the line is cut and both ends are rounded.
constexpr float SharpestMitre = 0.6f;
constexpr int CapSegments = 6;

Vec2 Direction(const StrokePoint& from, const StrokePoint& to) {
    return glm::normalize(to.Position - from.Position);
}

Vec2 Left(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Returns the left normal, lengthened so that both adjoining segments keep their width through the
// bend. Straight on, its length is 1; at a cosine of 0.6 it is about 1.12. At either end of a run,
// in and out are the same segment, which gives a plain normal. The run needs at least two distinct
// points.
Vec2 MitreAt(std::span<const StrokePoint> run, std::size_t index) {
    const std::size_t before = index == 0 ? 0 : index - 1;
    const std::size_t after = std::min(index, run.size() - 2);
    const Vec2 in = Direction(run[before], run[before + 1]);
    const Vec2 out = Direction(run[after], run[after + 1]);
    return Left(in + out) / (1 + glm::dot(in, out));
}

} // namespace

void Stroke::Draw(Painter& painter, std::span<const StrokePoint> points, const StrokeStyle& style) {
    _pixel = painter.PixelSize();
    _visible = painter.VisibleRect();
    _points.clear();
    for (const StrokePoint& point : points) {
        // Points too close together would give unsteady directions, or none at all. The last point
        // gets a far smaller limit so that the line still reaches its end: with a pixel of 0.01
        // units, the limit is 0.02 for the others and 0.0005 for it.
        const float shortest = (&point == &points.back() ? 0.05f : ShortestSegment) * _pixel;
        if (_points.empty() || glm::distance(point.Position, _points.back().Position) > shortest)
            _points.push_back(point);
    }
    if (_points.size() < 2)
        return;

    _vertices.clear();
    // Without a tile length, the whole line counts as one tile, so the sprite is stretched once
    // from start to end.
    const float tileLength = style.TileLength > 0 ? style.TileLength : _points.back().Distance;
    std::size_t start = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const bool isLast = i + 1 == _points.size();
        // The cosine falls as the bend sharpens, so bends below about 53 degrees stay within the
        // run. A cut point belongs to both runs: five points with a sharp bend at index 2 give the
        // runs 0 to 2 and 2 to 4.
        if (!isLast &&
            glm::dot(Direction(_points[i - 1], _points[i]), Direction(_points[i], _points[i + 1])) > SharpestMitre)
            continue;
        AddRun(std::span(_points).subspan(start, i - start + 1), style, tileLength);
        start = i;
    }
    painter.DrawTriangles(_vertices, style.Sprite);
}

void Stroke::AddRun(std::span<const StrokePoint> run, const StrokeStyle& style, float tileLength) {
    const auto sectionAt = [&](std::size_t index) {
        Section section{run[index], MitreAt(run, index)};
        // Shifting along the mitred side keeps the offset line parallel to the original through
        // bends.
        section.Point.Position += section.Side * style.Offset;
        return section;
    };
    const auto isCapped = [&](const StrokePoint& end) {
        // Ends made by a cut are rounded even when RoundCaps is off, to fill the gap at the bend.
        // They are told from the line's own ends by address, which works because run points into
        // _points.
        return style.Sprite == nullptr && (style.RoundCaps || (&end != &_points.front() && &end != &_points.back()));
    };
    Section from = sectionAt(0);
    if (isCapped(run.front()))
        AddCap(from, 1);
    for (std::size_t i = 1; i < run.size(); ++i) {
        const Section to = sectionAt(i);
        // The full width, where half would reach the edge of a straight line, leaves room for the
        // lengthening of a mitre.
        const float margin = std::max(from.Point.Width, to.Point.Width) + _pixel;
        const Vec2 min = glm::min(from.Point.Position, to.Point.Position) - margin;
        const Vec2 max = glm::max(from.Point.Position, to.Point.Position) + margin;
        if (Rect::FromCorners(min, max).Overlaps(_visible))
            style.Sprite ? AddTextured(from, to, tileLength) : AddFeathered(from, to);
        from = to;
    }
    if (isCapped(run.back()))
        AddCap(from, -1);
}

void Stroke::AddFeathered(const Section& from, const Section& to) {
    // The solid core comes first, then a strip on each side that fades from the core's edge to a
    // transparent rim.
    AddQuad(EdgeVertex(from, -1, false), EdgeVertex(to, -1, false), EdgeVertex(to, 1, false),
            EdgeVertex(from, 1, false));
    for (const float side : {-1.0f, 1.0f})
        AddQuad(EdgeVertex(from, side, false), EdgeVertex(to, side, false), EdgeVertex(to, side, true),
                EdgeVertex(from, side, true));
}

void Stroke::AddTextured(const Section& from, const Section& to, float tileLength) {
    // The atlas cannot repeat a picture: the segment is laid once for each tile it touches, and the painter cuts off
    // what lies outside that tile.
    const float start = from.Point.Distance / tileLength;
    const float end = to.Point.Distance / tileLength;
    const auto corner = [](const Section& section, float u, float v) {
        return PaintVertex{
            section.Point.Position + section.Side * section.Point.Width * (v - 0.5f), section.Point.Color, {u, v}};
    };
    // From 1.5 to 3.2 tiles, the segment is laid for tiles 1, 2 and 3, with u running from 0.5 to
    // 2.2, from -0.5 to 1.2 and from -1.5 to 0.2. An end exactly on a tile's border does not start
    // that tile.
    for (float tile = std::floor(start); tile < end; ++tile)
        AddQuad(corner(from, start - tile, 0), corner(to, end - tile, 0), corner(to, end - tile, 1),
                corner(from, start - tile, 1));
}

// Turns the section's left side through 180 degrees in six steps of 30, each adding a wedge of the
// core and a piece of feather. The centre takes its colour from EdgeVertex so that a thin line's
// cap fades like its body.
void Stroke::AddCap(const Section& section, float direction) {
    const PaintVertex centre{section.Point.Position, EdgeVertex(section, 1, false).Color};
    Section from = section;
    for (int i = 1; i <= CapSegments; ++i) {
        const float angle = direction * 180 * static_cast<float>(i) / CapSegments;
        const Section to{section.Point, Rotated(section.Side, angle)};
        _vertices.insert(_vertices.end(), {centre, EdgeVertex(from, 1, false), EdgeVertex(to, 1, false)});
        AddQuad(EdgeVertex(from, 1, false), EdgeVertex(to, 1, false), EdgeVertex(to, 1, true),
                EdgeVertex(from, 1, true));
        from = to;
    }
}

void Stroke::AddQuad(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c, const PaintVertex& d) {
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
}

PaintVertex Stroke::EdgeVertex(const Section& section, float side, bool rim) const {
    // A line thinner than its feather fades instead of narrowing.
    const float feather = FeatherWidth * _pixel;
    // The feather straddles the nominal edge. With a pixel of 1 and a width of 5, the core ends at
    // 1.9 and the rim at 3.1, around the true 2.5. At a width of 0.6 the core is 0 and the alpha
    // is halved.
    const float core = std::max(section.Point.Width - feather, 0.0f) / 2;
    Color color = section.Point.Color;
    color.A *= rim ? 0 : std::min(section.Point.Width / feather, 1.0f);
    return {section.Point.Position + section.Side * side * (rim ? core + feather : core), color};
}

} // namespace engine
