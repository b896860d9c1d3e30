#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// Turns its object round and round, once in `RotateDuration` seconds.
class RotatorView final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override { _rotation.Play(); }
    void OnDisable() override { _rotation.Pause(); }

private:
    float _rotateDuration = 1;
    engine::Tween _rotation;
};

} // namespace game
