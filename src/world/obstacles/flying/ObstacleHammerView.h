#pragma once

#include "world/effects/ObstacleHammerButtonImpactEffectView.h"
#include "world/obstacles/flying/ObstacleWarningChasePlayerView.h"

namespace engine {
class Animator;
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
} // namespace engine

namespace game {

/// A spinning, electrified hammer. It explodes on the vehicle, unless the button at its handle's end is touched first.
class ObstacleHammerView final : public ObstacleWarningChasePlayerView {
public:
    using Pool = ViewPool<ObstacleHammerView>;
    using ObstacleView::Impact;

    game::ObstacleType ObstacleType() const override { return ObstacleType::Hammer; }
    void Impact() override;
    /// Disarms it, unless it has hit already. It flies on.
    void ButtonDeactivate();

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;

private:
    struct Button {
        engine::SpriteRenderer* Renderer = nullptr;
        engine::Vec2 InitialSize{};
    };

    void PrepareFlight(const engine::Tween& flight) override;
    void SetArmed(bool isArmed);
    void Launch();
    void ScaleDownAndDespawn();

    engine::Injected<ObstacleHammerButtonImpactEffectView::Pool> _buttonEffects;
    engine::RigidBody* _body = nullptr;
    engine::Transform* _headRenderer = nullptr;
    engine::Transform* _colliderTransform = nullptr;
    engine::SceneObject* _headLightning = nullptr;
    engine::Animator* _hammerAnimation = nullptr;
    engine::ParticleSystem* _trailParticles = nullptr;
    engine::ParticleSystem* _explodeParticles = nullptr;
    engine::ParticleSystem* _electricParticles = nullptr;
    engine::ParticleSystem* _explodedSmokeTrailParticles = nullptr;
    engine::ParticleSystem* _scaleDownParticles = nullptr;
    Button _buttons[2];
};

} // namespace game
