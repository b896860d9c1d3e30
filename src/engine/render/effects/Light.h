#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Tintable.h"

namespace engine {

class Sprite;

/// A coloured glow around its object.
class Light final : public Drawable, public Tintable {
public:
    /// 0 is dark and 1 fully lit; beyond 1 the glow grows and its heart burns brighter.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    engine::Color Color() const override { return _color; }
    void SetColor(engine::Color color) override { _color = color; }

    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;

private:
    const Sprite* _sprite = nullptr;
    engine::Color _color;
    float _radius = 1;
    float _intensity = 1;
};

} // namespace engine
