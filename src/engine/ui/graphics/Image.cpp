/*
 * Paints a sprite or a plain colour into the object's rectangle. Loading decides between the two,
 * waking may resize the rectangle to the sprite, and painting works out the picture's rectangle,
 * clips it to the filled part and picks the way to draw.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {

void Image::Load(Fields& fields) {
    UIElement::Load(fields);
    _isPlainColor = !fields.Read("Sprite", _sprite);
    if (engine::Color color; fields.Read("Color", color))
        SetColor(color);
    fields.Read("Stretches", _stretches);
    fields.Read("BorderScale", _borderScale);
    fields.Read("NaturalScale", _naturalScale);
    fields.Read("FillDirection", _fillDirection);
    fields.Read("FillAmount", _fillAmount);
}

void Image::Awake() {
    if (!_naturalScale || !_sprite)
        return;
    // Setting the anchor to its own middle joins both anchors in one point, so the size no longer
    // follows the parent's.
    RectTransform().SetAnchor(RectTransform().Anchor());
    RectTransform().SetSize(_sprite->Size() * *_naturalScale);
    RectTransform().SetPivot(_sprite->Pivot());
}

void Image::SetSprite(const engine::Sprite* sprite) {
    _sprite = sprite;
    _isPlainColor = false;
}

void Image::Paint(Painter& painter, engine::Color tint) const {
    const Rect rect = PictureRect();
    const engine::Color color = Color() * tint;
    if (color.A <= 0 || _fillAmount <= 0 || !painter.IsVisible(rect))
        return;
    if (_fillAmount >= 1)
        return PaintWhole(painter, rect, color);
    Rect shown = rect;
    // The clip cuts the picture instead of squeezing it: at 0.25 a picture 200 wide shows its left
    // 50.
    shown.Size[static_cast<int>(_fillDirection)] *= _fillAmount;
    painter.PushClip(shown);
    PaintWhole(painter, rect, color);
    painter.PopClip();
}

void Image::PaintWhole(Painter& painter, const Rect& rect, engine::Color color) const {
    if (_isPlainColor)
        painter.FillRect(rect, color);
    else if (IsSliced())
        painter.DrawSliced(*_sprite, rect, color, _borderScale);
    else if (_sprite)
        painter.DrawSprite(*_sprite, rect, color);
}

bool Image::IsSliced() const {
    if (!_sprite)
        return false;
    const SpriteBorder& border = _sprite->Border();
    return border.Left + border.Top + border.Right + border.Bottom > 0;
}

Rect Image::PictureRect() const {
    const Rect rect = RectTransform().LocalRect();
    if (!_sprite || _stretches || IsSliced())
        return rect;
    // The smaller scale keeps the whole picture inside: a 100 by 50 sprite in a 200 by 200
    // rectangle gets min(2, 4) = 2 and is drawn 200 by 100, centred.
    const Vec2 scale = rect.Size / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(scale.x, scale.y);
    return {rect.Center() - size * 0.5f, size};
}

} // namespace engine
