#pragma once

#include "engine/render/Tintable.h"

namespace engine {

class Painter;

/// A component that a canvas paints. It takes no touches.
class Graphic : public Tintable {
public:
    engine::Color Color() const final { return _color; }
    void SetColor(engine::Color color) final { _color = color; }

    /// The painter is set to the object's space. `tint` multiplies every colour.
    virtual void Paint(Painter& painter, engine::Color tint) const = 0;

protected:
    ~Graphic() = default;

private:
    engine::Color _color;
};

} // namespace engine
