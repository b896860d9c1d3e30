#pragma once

#include <span>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

struct StrokePoint {
    Vec2 Position;
    float Width;
    engine::Color Color;
    float Distance = 0; ///< along the line from its start
};

/// How a line is drawn apart from its width and colour.
struct StrokeStyle {
    const engine::Sprite* Sprite = nullptr; ///< its height spans the width; without one the edges are feathered
    float TileLength = 0;                   ///< local units per repeat of the sprite; 0 stretches it once
    float Offset = 0;                       ///< to the left of the direction of travel: up, for a line that runs right
    bool RoundCaps = true;
};

/// Turns polylines into triangles. It keeps its buffers between frames.
class Stroke final {
public:
    /// `points` are in the painter's local space.
    void Draw(Painter& painter, std::span<const StrokePoint> points, const StrokeStyle& style);

private:
    /// A cut across the line: `Side` reaches its left edge when multiplied by half the width.
    struct Section {
        StrokePoint Point;
        Vec2 Side;
    };

    void AddRun(std::span<const StrokePoint> run, const StrokeStyle& style, float tileLength);
    void AddFeathered(const Section& from, const Section& to);
    void AddTextured(const Section& from, const Section& to, float tileLength);
    /// A half disc behind the section, or before it when `direction` is -1.
    void AddCap(const Section& section, float direction);
    void AddQuad(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c, const PaintVertex& d);
    /// The vertex at the left (`side` 1) or right (-1) edge of the solid core, or at the feather's outer rim.
    PaintVertex EdgeVertex(const Section& section, float side, bool rim) const;

    std::vector<StrokePoint> _points;
    std::vector<PaintVertex> _vertices;
    Rect _visible;
    float _pixel = 0;
};

} // namespace engine
