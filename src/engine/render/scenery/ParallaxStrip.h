#pragma once

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/scenery/Parallax.h"

namespace engine {

class Sprite;

/// A sprite repeated without end to both sides, with a plain colour beneath it.
class ParallaxStrip final : public Drawable {
public:
    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;

private:
    Parallax _parallax;
    const Sprite* _sprite = nullptr;
    Color _color;
    Color _fillColor{0, 0, 0, 0};
    float _fillDepth = 0; ///< 0 reaches the bottom of the view
};

} // namespace engine
