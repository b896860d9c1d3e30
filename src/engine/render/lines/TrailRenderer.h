#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Ramp.h"
#include "engine/render/lines/Stroke.h"

namespace engine {

/// Leaves a fading line in the world behind its object. Switching it off clears it.
class TrailRenderer final : public Drawable {
public:
    void Clear() { _marks.clear(); }

    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Mark {
        Vec2 Position;
        float Age;
    };

    float _lifetime = 0.3f;
    Ramp<float> _widths{0.1f}; ///< world units, from the head to the tail
    Gradient _colors;
    bool _isAdditive = false;
    bool _isUnscaled = false;
    std::vector<Mark> _marks; ///< oldest first
    Stroke _stroke;
};

} // namespace engine
