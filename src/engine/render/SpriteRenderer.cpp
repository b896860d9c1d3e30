/*
 * Draws one sprite, whole or as a convex piece, and answers where it lies and whether a camera
 * sees it. Drawing and bounds share `FlippedTransform` and the rectangle around the pivot, so that
 * what is tested for visibility matches what is painted. `Draw` sets the blending and calls
 * `Paint`, which leaves the blending as it finds it.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->WorldSize() : Vec2(0));
}

Rect SpriteRenderer::LocalBounds() const {
    if (!_piece.empty())
        return BoundsOf(_piece);
    return _sprite ? _sprite->RectAroundPivot(Size()) : Rect{};
}

Rect SpriteRenderer::Bounds() const {
    const Mat4 transform = FlippedTransform();
    std::array<Vec2, 4> corners = CornersOf(LocalBounds());
    // Turning or flipping moves the corners, so the box is taken anew from all four. For a turned
    // sprite it is larger than the picture.
    for (Vec2& corner : corners)
        corner = transform * glm::vec4(corner, 0, 1);
    return BoundsOf(corners);
}

bool SpriteRenderer::IsVisible() const {
    return IsActiveAndEnabled() && GetEngine().Renderer().IsSeen(Object(), Bounds());
}

void SpriteRenderer::Draw(Painter& painter) {
    painter.SetAdditive(_isAdditive);
    Paint(painter, _color);
}

void SpriteRenderer::Paint(Painter& painter, engine::Color color) const {
    if (_sprite == nullptr)
        return;
    const SpriteMask* mask = _isMasked ? GetEngine().Renderer().MaskFor(SortingOrder()) : nullptr;
    if (mask != nullptr) {
        // The clip rectangle is in the mask's space, so the mask's transform must be set before
        // the push and the sprite's own only after it.
        painter.SetTransform(mask->Transform().Matrix());
        painter.PushClip(mask->LocalRect());
    }
    painter.SetTransform(FlippedTransform());
    const Rect rect = _sprite->RectAroundPivot(Size());
    // A piece takes precedence over the draw mode.
    if (!_piece.empty())
        PaintPiece(painter, rect, color);
    else if (_mode == SpriteDrawMode::Sliced)
        painter.DrawSliced(*_sprite, rect, color, 1 / SvgUnitsPerWorldUnit);
    else if (_mode == SpriteDrawMode::Tiled)
        painter.DrawTiled(*_sprite, rect, color, _sprite->WorldSize());
    else
        painter.DrawSprite(*_sprite, rect, color);
    if (mask != nullptr)
        painter.PopClip();
}

void SpriteRenderer::Load(Fields& fields) {
    Drawable::Load(fields);
    fields.Read("Sprite", _sprite);
    fields.Read("Color", _color);
    fields.Read("Mode", _mode);
    fields.Read("Size", _size);
    fields.Read("FlipX", _flipX);
    fields.Read("FlipY", _flipY);
    fields.Read("Additive", _isAdditive);
    fields.Read("Masked", _isMasked);
}

Mat4 SpriteRenderer::FlippedTransform() const {
    // The flip applies to local points before the object's transform, so it mirrors the sprite
    // about its pivot and leaves the position alone.
    return glm::scale(Transform().Matrix(), Vec3(_flipX ? -1 : 1, _flipY ? -1 : 1, 1));
}

void SpriteRenderer::PaintPiece(Painter& painter, const Rect& rect, engine::Color color) const {
    std::vector<PaintVertex> vertices;
    // A fan around the first point, which is why the piece must be convex: five points give the
    // triangles 0-1-2, 0-2-3 and 0-3-4. Fewer than three draw nothing. Texture coordinates are the
    // point's place within the full rectangle, so a piece shows its own part of the picture
    // unstretched.
    for (std::size_t i = 2; i < _piece.size(); ++i) {
        for (const Vec2 point : {_piece[0], _piece[i - 1], _piece[i]})
            vertices.push_back({point, color, (point - rect.Min()) / (rect.Size)});
    }
    painter.DrawTriangles(vertices, _sprite);
}

} // namespace engine
