#pragma once

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteFilter.h"

namespace engine {

class SpriteRenderer;

/// Lays a recoloured copy over a sprite: that of its own object or of the nearest one above it, unless the data
/// names another. It takes the sorting order after the sprite's.
class SpriteEffect final : public Drawable {
public:
    SpriteFilter Filter() const { return _filter; }
    /// The effect's strength, from 0 (invisible) to 1.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;
    void OnEnable() override;

private:
    SpriteRenderer* _target = nullptr;
    SpriteFilter _filter = SpriteFilter::None;
    Color _color;
    float _alpha = 1;
};

} // namespace engine
