#pragma once

#include "engine/render/Ramp.h"
#include "engine/tween/Ease.h"
#include "world/items/ItemView.h"

namespace engine {
class Clock;
class ParticleSystem;
class TrailRenderer;
} // namespace engine

namespace game {

/// A tablet or a panacea. Once collected, its picture flies to a counter of the HUD, where it is counted exactly once.
class CurrencyItemView : public ItemView {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    /// From now on it is owed to the counter, even before its flight begins.
    void Impact(engine::Vec2 collisionPoint) override;
    void OnEnable() override;
    void Update() override;
    /// Counts it, if it is still owed: what has been collected is never lost.
    void OnDisable() override;

protected:
    /// The picture shrinks to `endScale` on its way. If it has not arrived by then, it is counted where it is.
    void StartFlight(float endScale, engine::Ease ease);
    /// Ends a flight, if one is under way, and counts it if it is still owed.
    void Count();
    bool IsFlying() const { return _flightProgress.has_value(); }
    virtual engine::Vec2 CounterPosition() const = 0;

    engine::Transform* _renderer = nullptr;
    engine::Tween _idleTween;

private:
    void Fly();
    void Arrive();
    void ShowTrail(bool isShown);

    engine::Injected<engine::Clock> _clock;
    engine::TrailRenderer* _trailRenderer = nullptr;
    engine::ParticleSystem* _dustParticles = nullptr;
    engine::Ramp<float> _offsetXCurve; ///< Added to the flight in each frame, by its progress.
    engine::Tween _shrinkTween;
    std::optional<float> _flightProgress;
    bool _isOwed = false;
    engine::Vec2 _lastCounterPosition{0};
};

} // namespace game
