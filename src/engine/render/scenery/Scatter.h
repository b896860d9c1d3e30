#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Ramp.h"
#include "engine/render/scenery/Parallax.h"

namespace engine {

class Sprite;

/// Strews sprites without end along x: clouds in the sky or, on an object with a `LineRenderer`, things that stand
/// on the line or lie beneath it. What stands where follows from the place alone, so nothing is stored.
class Scatter final : public Drawable {
public:
    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;

private:
    /// A fixed number in 0..1 for each cell and purpose.
    float Chance(int cell, int purpose) const;

    Parallax _parallax;
    std::vector<const Sprite*> _sprites;
    float _spacing = 1;
    float _density = 1;   ///< the share of cells that hold a sprite
    float _spread = 0.7f; ///< the share of its cell over which a sprite's place varies
    FloatRange _height;
    FloatRange _scale{1, 1};
    Color _color;
    int _seed = 0;
};

} // namespace engine
