#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Ramp.h"

namespace engine {

class Sprite;

/// Stains that stick to its object.
class Splatter final : public Drawable {
public:
    /// Both are in world space.
    void Spawn(Vec2 position, Vec2 direction);
    /// Fades every present stain away over `seconds`.
    void Clear(float seconds);

    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;
    void Update() override;
    void OnDisable() override;

private:
    struct Stain {
        const engine::Sprite* Sprite;
        Mat4 Placement;
        float Alpha = 1;
        float FadeRate = 0; ///< per second
    };

    std::vector<const Sprite*> _sprites;
    Color _color;
    FloatRange _scale{1, 1};
    std::vector<Stain> _stains;
};

} // namespace engine
