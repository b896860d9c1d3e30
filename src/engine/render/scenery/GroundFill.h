#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace engine {

class LineRenderer;

/// Fills what lies beneath the `LineRenderer` of its object, whose points must run from left to right.
class GroundFill final : public Drawable {
public:
    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;

private:
    /// A stratum that follows the line, shaded from its top to its bottom.
    struct Band {
        void Load(Fields& fields);

        float Thickness = 0; ///< 0 reaches the bottom of the view
        Color Top;
        Color Bottom;
    };

    /// Hangs the edge sprite, over and over, from an end of the line to the bottom of the view. `side` is 1 at the
    /// right end, for which the sprite is drawn, and -1 at the left.
    void DrawEdge(Painter& painter, Vec2 end, float side) const;

    const Sprite* _edge = nullptr;
    std::vector<Band> _bands;
    std::vector<Vec2> _surface;
    std::vector<PaintVertex> _vertices;
};

} // namespace engine
