#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteEffect;
} // namespace engine

namespace game {

/// Makes the strength of the `SpriteEffect` on its object swing and settle once a second.
class FadeShakerPosterizeView final : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _shake.Rewind(); }

private:
    engine::SpriteEffect* _effect = nullptr;
    engine::Tween _shake;
};

} // namespace game
