#pragma once

#include "engine/ui/UIElement.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Alignment.h"

namespace engine {

class Sprite;

/// Fills its rectangle with the "Sprite", multiplied by the "Color", or with that colour alone when the data names no
/// sprite. A sprite that has borders is nine-sliced ("BorderScale"); any other keeps its shape unless it "Stretches".
/// With "NaturalScale" the rectangle takes the sprite's own pivot, and its size times that number.
/// Only the part "FillAmount" is shown, from the left or the bottom as "FillDirection" says.
class Image final : public UIElement, public Graphic {
public:
    const engine::Sprite* Sprite() const { return _sprite; }
    /// With null nothing is shown.
    void SetSprite(const engine::Sprite* sprite);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Load(Fields& fields) override;
    void Awake() override;
    void Paint(Painter& painter, engine::Color tint) const override;

private:
    bool IsSliced() const;
    Rect PictureRect() const;
    void PaintWhole(Painter& painter, const Rect& rect, engine::Color color) const;

    const engine::Sprite* _sprite = nullptr;
    bool _isPlainColor = false;
    bool _stretches = false;
    float _borderScale = 1;
    std::optional<float> _naturalScale;
    Direction _fillDirection = Direction::Horizontal;
    float _fillAmount = 1;
};

} // namespace engine
