#pragma once

#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Ramp.h"
#include "engine/render/Tintable.h"
#include "engine/render/lines/Stroke.h"

namespace engine {

/// Draws a line through points in its object's space, and any number of stripes along it.
class LineRenderer final : public Drawable, public Tintable {
public:
    std::span<const Vec2> Positions() const { return _positions; }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositions(std::span<const Vec2> positions) { _positions.assign(positions.begin(), positions.end()); }
    void SetPositions(std::span<const Vec3> positions) { _positions.assign(positions.begin(), positions.end()); }
    void Clear() { _positions.clear(); }
    /// In local units.
    void SetStartWidth(float width) { _startWidth = width; }
    void SetEndWidth(float width) { _endWidth = width; }
    /// Local units per repeat of the line's sprite.
    void SetTileLength(float length) { _style.TileLength = length; }
    /// Multiplies the gradient and the stripes.
    engine::Color Color() const override { return _tint; }
    void SetColor(engine::Color color) override { _tint = color; }

    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;

private:
    /// A line of constant width that follows the same points: a road's body, its markings, a glow.
    struct Stripe {
        void Load(Fields& fields);

        float Width = 0;
        Gradient Colors;
        StrokeStyle Style;
    };

    void DrawStripe(Painter& painter, float startWidth, float endWidth, const Gradient& colors,
                    const StrokeStyle& style);

    std::vector<Vec2> _positions;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Gradient _colors;
    engine::Color _tint;
    StrokeStyle _style;
    std::vector<Stripe> _stripes;
    bool _isAdditive = false;
    Stroke _stroke;
    std::vector<StrokePoint> _points;
};

} // namespace engine
