#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Tintable.h"

namespace engine {

class Sprite;

ENGINE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer final : public Drawable, public Tintable {
public:
    /// May be null.
    const engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const engine::Sprite* sprite) { _sprite = sprite; }
    engine::Color Color() const override { return _color; }
    void SetColor(engine::Color color) override { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    /// In local units: the sprite's own size until another is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }
    /// Shows only this convex part, given in local units. Empty shows the whole sprite again.
    void SetPiece(std::vector<Vec2> polygon) { _piece = std::move(polygon); }

    /// The box around what is shown, in local and in world space.
    Rect LocalBounds() const;
    Rect Bounds() const;
    /// Whether a camera shows it now.
    bool IsVisible() const;

    void Draw(Painter& painter) override;
    /// Draws it in another colour than its own.
    void Paint(Painter& painter, engine::Color color) const;
    void Load(Fields& fields) override;

private:
    Mat4 FlippedTransform() const;
    void PaintPiece(Painter& painter, const Rect& rect, engine::Color color) const;

    const engine::Sprite* _sprite = nullptr;
    engine::Color _color;
    SpriteDrawMode _mode = SpriteDrawMode::Simple;
    std::optional<Vec2> _size;
    std::vector<Vec2> _piece;
    bool _flipX = false;
    bool _flipY = false;
    bool _isAdditive = false;
    bool _isMasked = false;
};

} // namespace engine
