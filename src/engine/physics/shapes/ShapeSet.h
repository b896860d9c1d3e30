#pragma once

#include <functional>
#include <vector>

#include "engine/physics/shapes/ShapeTouch.h"

namespace engine {

/// The clean shapes of one collider and where they are in the world. Shapes are added in the axes of what carries
/// them; `MoveTo` then makes them ready for questions, which are all in world space.
class ShapeSet final {
public:
    /// Sums over shapes, about the carrier's origin.
    struct Area {
        float Size = 0;
        Vec2 FirstMoment{0};
        float SecondMoment = 0;
    };

    struct Entry {
        Shape Form;
        b2AABB Bounds{};

        const b2Shape& Native() const;
    };

    void Clear();
    void AddCircle(Vec2 center, float radius);
    void AddHull(std::vector<Vec2> points);
    /// Edges that are solid from the outside only and know their neighbours, so that nothing trips over the joins.
    void AddLoop(std::vector<Vec2> points);
    void AddLine(std::vector<Vec2> points);
    /// Returns whether that is news.
    bool MoveTo(Vec2 position, float radians);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// Meaningless while there are no entries.
    Rect Bounds() const { return Rect::FromCorners(FromNative(_bounds.lowerBound), FromNative(_bounds.upperBound)); }
    void AddAreaTo(Area& area) const;
    /// Every corner of its polygons, with a radius of 0, and every circle.
    void ForEachCorner(const std::function<void(Vec2 center, float radius)>& visit) const;

    bool Contains(Vec2 point) const;
    std::optional<ShapeTouch> Raycast(Vec2 from, Vec2 to) const;
    std::optional<ShapeTouch> FindTouch(const ShapeSet& other, float margin) const;
    /// The height at which the centre of a circle at `x` rests on top of its loops, if they reach there.
    std::optional<float> RestHeight(float x, float radius) const;

private:
    /// Calls `visit(height, direction)` for each edge of a loop that passes `x`. Top edges run leftwards.
    template <class Visitor>
    void ForEachLoopEdgeAt(float x, Visitor visit) const;

    std::vector<Entry> _entries;
    b2AABB _bounds{};
    b2Transform _pose{};
    std::optional<Vec3> _placedAt; ///< Position and angle for which the bounds hold.
};

} // namespace engine
